#!/usr/bin/env python3
"""The layer checker finds each kind of wrong reach in a small tree made to
break the layers, and only those. The tree is written for the test, so no
wrong include stands in the sources."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
import check_layers  # noqa: E402

# path -> text of a tree that breaks the layers in each way, plus includes
# that are allowed.
TREE = {
    'app/core/upper_window.h': '#pragma once\n',
    'app/core/shared_name.h': '#pragma once\n',
    'app/core/within_core.cpp': '#include "upper_window.h"\n',
    'app/core/reaches_tool.cpp': '#include "tool/upper_tool.h"\n',
    'app/analysis/analysis_tool.h': '#pragma once\n',
    'app/analysis/tool/upper_tool.h': '#pragma once\n',
    'app/setup/reaches_across.cpp': '#include "analysis_tool.h"\n',
    'app/setup/CMakeLists.txt': 'target_include_directories(x PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../core)\n',
    'engine/include/shared_name.h': '#pragma once\n',
    'engine/src/allowed.cpp': '#include "shared_name.h"\n',
    'engine/src/reaches_up.cpp': '#include "core/upper_window.h"\n',
    'setupsupport/CMakeLists.txt': 'target_include_directories(x PRIVATE ${PROJECT_' 'SOURCE_DIR}/app/core)\n',
}


class CheckLayers(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix='check_layers_')
        for path, text in TREE.items():
            full = os.path.join(self.folder.name, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w') as file:
                file.write(text)
        self.problems = check_layers.find_problems(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def test_finds_every_wrong_reach(self):
        expected = [
            'app/core/reaches_tool.cpp:1: includes tool/upper_tool.h',
            'app/setup/reaches_across.cpp:1: includes analysis_tool.h',
            'engine/src/reaches_up.cpp:1: includes core/upper_window.h',
            'app/setup/CMakeLists.txt:1: reaches outside its own folder',  # climbs out with ..
            'setupsupport/CMakeLists.txt:1: reaches outside its own folder',  # from the top of the tree
        ]
        self.assertEqual(len(self.problems), len(expected), self.problems)
        for problem, start in zip(self.problems, expected):
            self.assertTrue(problem.startswith(start), problem)

    def test_a_header_that_also_lives_low_or_beside_is_no_reach_up(self):
        # allowed.cpp includes a name found both in app/ and in the engine;
        # within_core.cpp one of its own folder.
        self.assertFalse([p for p in self.problems if 'allowed.cpp' in p or 'within_core.cpp' in p])


if __name__ == '__main__':
    unittest.main()
