"""build/bin/rules answers each line of its input with one line, and goes on after a line that it cannot read."""

import subprocess
import sys
import unittest

RULES = sys.argv.pop(1)

# A question, and its answer.
ANSWERS = [
    ("type main 0 53", "1 1 2 0 0"),
    ("type ts 0 9 9 22 22 35 35 48 48 53 54", "13 10 48 0 8"),
    ("type main 0 5 5 6 6 53 54", "5 6 6 0 0"),
    ("type main 4 5 5 6 6 53 54", "4 6 7 0 0"),
    ("type sy 0", "0 0 0 0 0"),
    ("canout main 4 3 3 4 4 5 5 / 5 5 6 6 53 54", "4"),
    ("canout main 4 3 3 4 4 5 5 / 7 7 7 8 8 8", "0"),
    ("canout sy 0 / 53 53 54 54", "0"),
    ("canout ts 0 / 53 53 54 54", "11"),
    ("canout three 1 13 / 1", "1"),
    ("hint main 2 7 20 / 1 9 22 53", "9 22;1 53"),
    ("hint main 0 / 9 3 16 29", "3 16 29"),
    ("hint sy 4 3 16 4 17 / 53 53 54 54", ""),
    ("hint ts 0 /", ""),
]

UNREADABLE = [
    "",
    "deal main 0 1",
    "type chess 0 1",
    "type main x 1",
    "type main 0 1 256",
    "type main 0 -1",
    "canout main 1 3 4",
    "hint main 1 3 / 4 /",
]


def ask(lines):
    result = subprocess.run([RULES], input="".join(line + "\n" for line in lines), capture_output=True, text=True,
                            timeout=60, check=True)
    return result.stdout.split("\n")[:-1]


class RulesTool(unittest.TestCase):
    def test_answers(self):
        questions = [question for question, _ in ANSWERS]
        self.assertEqual(list(zip(questions, ask(questions))), ANSWERS)

    def test_a_line_that_cannot_be_read_is_answered_with_an_error(self):
        lines = [line for bad in UNREADABLE for line in (bad, "type main 0 3")]
        answers = ask(lines)
        self.assertEqual(len(answers), len(lines))
        for line, answer, after in zip(UNREADABLE, answers[::2], answers[1::2]):
            self.assertTrue(answer.startswith("error: "), f"{line!r} gave {answer!r}")
            self.assertEqual(after, "1 1 3 0 0")


if __name__ == "__main__":
    unittest.main()
