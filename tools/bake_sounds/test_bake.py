"""Runs the bake as the build does, on a few small recipes."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parent
KIT = TOOL.parents[1] / "content" / "sounds" / "kit.toml"


class Bake(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copy(KIT, self.folder)

    def bake(self, recipe, output="out"):
        (self.folder / "test.toml").write_text(f'["fx/test"]\n{recipe}')
        command = [sys.executable, "-B", TOOL, "--content", self.folder, self.folder / output]
        environment = os.environ | {"XDG_CACHE_HOME": str(self.folder / "cache")}
        return subprocess.run(command, env=environment, capture_output=True, text=True, check=False)

    def test_faults_name_file_and_field(self):
        for recipe, complaint in [
            ('layers = "ping(440)"', ".layers[0]: ping takes 2 arguments"),
            ('layers = ["ping(440, .1)", "pong(1)"]', ".layers[1]: 'pong' is not among the shapes"),
            ('layers = "ping(440, .1) vol 0"', ".layers[0]: the sound is silent"),
            ('layers = "ping(440, .1) gain 40"', ".layers[0]: the sound clips"),
            ('layers = "ping(440, .1)"\neffects = "wobble"', ".effects: "),
            ('layers = "ping(440, .1)"\nlevle = 2', ".levle: unknown field"),
            ('speaker = "man"\nsay = "Far too many words."\nlongest = 0.1', ".say: lasts"),
            ('score = "lost.abc"', ".score: "),
        ]:
            with self.subTest(recipe):
                done = self.bake(recipe)
                self.assertEqual(done.returncode, 1)
                self.assertIn(f'test.toml: "fx/test"{complaint}', done.stderr)

    def test_a_second_build_folder_is_served_from_the_cache(self):
        recipe = 'layers = "bed(900, 1)"\nloop = 0.5'
        self.assertIn("Baked 1 of 1", self.bake(recipe).stdout)
        self.assertEqual(self.bake(recipe, "second").stdout, "")
        take = json.loads((self.folder / "second" / "index.json").read_text())["fx/test"]["takes"][0]
        self.assertEqual(take["frames"] / take["rate"], 0.5)
        self.assertTrue((self.folder / "second" / take["file"]).exists())


class Speech(unittest.TestCase):
    def test_every_speaker_has_a_line_for_every_moment(self):
        sys.path.insert(0, str(TOOL))
        from recipes import read_sounds

        keys = read_sounds(KIT.parent).keys()
        moments = [key.split("/") for key in keys if key.startswith("voice/")]
        speakers = {words[-1] for words in moments}
        # A mood of a moment is colour on top: the moment's own lines serve every mood.
        for moment in sorted({words[1] for words in moments}):
            with self.subTest(moment):
                heard = {words[-1] for words in moments if len(words) == 3 and words[1] == moment}
                self.assertEqual(speakers - heard, set())


if __name__ == "__main__":
    unittest.main()
