"""Bakes the recipes of content/sounds/ into WAV files and the index that the game reads."""

import argparse
import hashlib
import json
import os
import shutil
import sys
import time
import wave
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import studio
from recipes import RecipeError, read_sounds

STUDIO_SOURCE = Path(studio.__file__).read_bytes()


def file_name(take):
    """A take is known by what it is made of, so an unchanged one is never baked twice."""
    return hashlib.sha256(STUDIO_SOURCE + repr(take).encode()).hexdigest()[:24] + ".wav"


def open_cache(fallback):
    try:
        cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "vantrel" / "sounds"
        cache.mkdir(parents=True, exist_ok=True)
    except (OSError, RuntimeError):
        return fallback
    return cache if os.access(cache, os.W_OK) else fallback


def record_all(takes, cache):
    """Returns the faults of all the takes, not only the first."""
    faults = []
    with ProcessPoolExecutor() as pool:
        longest_first = sorted(takes.items(), key=lambda entry: -entry[1].loop)
        for job in [pool.submit(studio.record, take, cache / name) for name, take in longest_first]:
            try:
                job.result()
            except RecipeError as fault:
                faults.append(str(fault))
    return list(dict.fromkeys(faults))


def install(source, target):
    try:
        os.link(source, target)
    except OSError:
        draft = shutil.copyfile(source, target.with_suffix(".part"))
        draft.replace(target)


def describe(path):
    with wave.open(str(path)) as sound:
        return {"file": path.name, "frames": sound.getnframes(), "rate": sound.getframerate(),
                "channels": sound.getnchannels()}


def bake(sounds, output):
    started = time.monotonic()
    output.mkdir(parents=True, exist_ok=True)
    cache = open_cache(fallback=output)
    takes = {file_name(take): take for variants in sounds.values() for take in variants}
    absent = [name for name in takes if not (output / name).exists()]
    unbaked = {name: takes[name] for name in absent if not (cache / name).exists()}
    if faults := record_all(unbaked, cache):
        raise RecipeError("\n".join(faults))

    for name in absent:
        if cache != output:
            install(cache / name, output / name)
    for path in output.glob("*.wav"):
        if path.name not in takes:
            path.unlink()
    index = {
        key: {"loop": bool(variants[0].loop), "takes": [describe(output / file_name(take)) for take in variants]}
        for key, variants in sounds.items()
    }
    (output / "index.json").write_text(json.dumps(index, indent=1))
    if unbaked:
        print(f"Baked {len(unbaked)} of {len(takes)} takes in {time.monotonic() - started:.1f} s")


def main():
    parser = argparse.ArgumentParser(prog="bake_sounds", description=__doc__)
    parser.add_argument("--content", type=Path, default=Path(__file__).resolve().parents[2] / "content" / "sounds")
    parser.add_argument("output", type=Path, nargs="?", help="the folder to bake into; without it, list the keys")
    arguments = parser.parse_args()
    try:
        sounds = read_sounds(arguments.content)
        if arguments.output:
            bake(sounds, arguments.output)
        else:
            for key, takes in sounds.items():
                print(key + (" (loop)" if takes[0].loop else ""))
    except (RecipeError, OSError) as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
