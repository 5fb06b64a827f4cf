#!/usr/bin/env python3
"""The layer checker finds each kind of wrong reach in a small tree made to
break the layers, and only those."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
import check_layers  # noqa: E402

FIXTURE = os.path.join(os.path.dirname(__file__), 'layers_fixture')


class CheckLayers(unittest.TestCase):
    def test_finds_every_wrong_reach_of_the_fixture(self):
        problems = check_layers.find_problems(FIXTURE)
        expected = [
            'app/core/reaches_tool.cpp:1: includes tool/upper_tool.h',
            'app/setup/reaches_across.cpp:1: includes analysis_tool.h',
            'engine/src/reaches_up.cpp:1: includes core/upper_window.h',
            'app/setup/CMakeLists.txt:1: reaches outside its own folder',  # climbs out with ..
            'setupsupport/CMakeLists.txt:1: reaches outside its own folder',  # from the top of the tree
        ]
        self.assertEqual(len(problems), len(expected), problems)
        for problem, start in zip(problems, expected):
            self.assertTrue(problem.startswith(start), problem)

    def test_a_header_that_also_lives_low_or_beside_is_no_reach_up(self):
        # allowed.cpp includes a name found both in app/ and in the engine;
        # within_core.cpp one of its own folder.
        problems = check_layers.find_problems(FIXTURE)
        self.assertFalse([p for p in problems if 'allowed.cpp' in p or 'within_core.cpp' in p])


if __name__ == '__main__':
    unittest.main()
