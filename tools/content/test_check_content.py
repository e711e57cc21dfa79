#!/usr/bin/env python3
"""The checker passes the shipped tables and catches the faults that break the game silently.
Run: python3 tools/content/test_check_content.py"""
import pathlib
import shutil
import tempfile
import unittest

import check_content

SHIPPED = pathlib.Path(__file__).resolve().parents[2] / "resources" / "text"
EVENTS_VI = "Vellmora - Event2_vi.tsv"


def errors_of(folder):
    report = check_content.Report()
    characters = check_content.check_characters(folder, report)
    events = check_content.check_events(folder, characters, report)
    check_content.check_stories(events, report)
    check_content.check_challenges(folder, report)
    check_content.check_texts(folder, report)
    check_content.check_minigame(folder, report)
    check_content.check_package_xml(folder, report)
    return report.errors


def edit(folder, name, change):
    path = folder / name
    path.write_bytes(change(path.read_bytes().decode("utf-8")).encode("utf-8"))


class CheckContentTest(unittest.TestCase):
    def test_shipped_tables_have_no_errors(self):
        self.assertEqual(errors_of(SHIPPED), [])

    def test_faults_are_reported(self):
        faults = {
            "CR at a line end": (EVENTS_VI, lambda t: t.replace("\n", "\r\n", 3), "carriage return"),
            "final newline": ("Vellmora - EventSpecial_en.tsv", lambda t: t + "\n", "ends with a line feed"),
            "misspelt condition id": (EVENTS_VI, lambda t: t.replace("\tQuocKhoTrongRong1\t_\t", "\tQuocKhoTrongRongI\t_\t"), "unknown id"),
            "numbers differ between languages": (EVENTS_VI, lambda t: t.replace("\t-15\t120\t", "\t-15\t121\t"), "differ outside the texts"),
            # The rat story's first page loses Ask1Time, so it can be drawn forever.
            "story that never ends": (EVENTS_VI, lambda t: t.replace("Ask1Time\tMùa xuân", "\tMùa xuân"), "never runs out"),
            "missing text key": ("Vellmora - Localize Text_en.tsv", lambda t: t.replace("\nNoGold\t", "\nNoGolden\t"), "NoGold missing"),
            "unbuildable speech": ("Vellmora - MiniGame.tsv", lambda t: t.replace("Trẫm yêu dân\t", "Trẫm yêu rùa\t"), "cannot be built"),
        }
        for name, (table, change, expected) in faults.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as temp:
                folder = pathlib.Path(temp)
                for path in SHIPPED.iterdir():
                    shutil.copy(path, folder / path.name)
                edit(folder, table, change)
                errors = errors_of(folder)
                self.assertTrue(any(expected in e for e in errors), errors)


if __name__ == "__main__":
    unittest.main()
