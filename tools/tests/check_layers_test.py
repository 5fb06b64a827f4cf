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
        self.assertEqual(len(problems), 3, problems)
        self.assertTrue(problems[0].startswith('app/setup/reaches_across.cpp:1: includes analysis_tool.h'))
        self.assertTrue(problems[1].startswith('engine/src/reaches_up.cpp:1: includes core/upper_window.h'))
        self.assertTrue(problems[2].startswith('setupsupport/CMakeLists.txt:1: names a path'))

    def test_a_header_that_also_lives_low_is_no_reach_up(self):
        # allowed.cpp includes a name found both in app/ and in the engine.
        problems = check_layers.find_problems(FIXTURE)
        self.assertFalse([p for p in problems if 'allowed.cpp' in p])


if __name__ == '__main__':
    unittest.main()
