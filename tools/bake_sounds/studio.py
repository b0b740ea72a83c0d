"""Turns a take into a WAV file: plays its layers, mixes them, closes the loop and sets the loudness."""

import math
import operator
import subprocess
import tempfile
import wave
from array import array
from pathlib import Path

from recipes import Layer, RecipeError, Take

RATE = 32000
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"

SILENCE = 1e-4  # a peak below this is no sound at all
HEADROOM = 1 / 16  # the peak of what is handed to SoX, whose filters and echoes clip at 1
CEILING = 0.85  # the highest peak of a finished sound
TAIL_FLOOR = 1e-3  # what lies this far below the peak is cut from the end
EDGE_SECONDS = 0.002
BLOCK_SECONDS = 0.05
GATE = 0.1  # blocks this far below the loudest one do not count towards loudness


def run(command, origin, given=b""):
    try:
        done = subprocess.run(command, input=given, capture_output=True, check=False)
    except FileNotFoundError:
        raise RecipeError(f"{origin}: {command[0]} is not installed") from None
    complaints = done.stderr.decode(errors="replace").strip()
    if done.returncode != 0:
        raise RecipeError(f"{origin}: {complaints or command[0] + ' failed'}")
    if "clipped" in complaints:
        raise RecipeError(f"{origin}: the sound clips ({complaints})")
    return done.stdout


def raw_format(channels):
    return ["-t", "f32", "-r", str(RATE), "-c", str(channels)]


def sox(source, effects, channels, origin, given=b""):
    # -R seeds the noise, so that a recipe always gives the same sound.
    return array("f", run(["sox", "-R", *source, *raw_format(channels), "-", *effects], origin, given))


def process(samples, effects, channels, origin):
    if not effects:
        return samples
    return sox([*raw_format(channels), "-"], effects, channels, origin, scaled_to(samples, HEADROOM, origin).tobytes())


def peak(samples):
    return max(max(samples, default=0), -min(samples, default=0))


def scaled_to(samples, wanted_peak, origin):
    highest = peak(samples)
    if highest < SILENCE:
        raise RecipeError(f"{origin}: the sound is silent")
    return array("f", map((wanted_peak / highest).__mul__, samples))


def speak(layer: Layer, path):
    voice, stretch, words = layer.material
    run(["flite", "-voice", voice, "--setf", f"duration_stretch={stretch}", "-t", words, "-o", path], layer.origin)
    return ["silence", "1", "0.005", "0.05%"]


def perform(layer: Layer, path):
    score, midi = path.with_suffix(".abc"), path.with_suffix(".mid")
    score.write_text(layer.material[0], encoding="utf-8")
    for line in run(["abc2midi", score, "-o", midi], layer.origin).decode().splitlines():
        if line.startswith(("Error", "Warning")):
            raise RecipeError(f"{layer.origin}: {line}")
    options = ["-niq", "-C0", "-R0", "-g", "0.3", "-r", str(RATE), "-O", "float"]
    run(["fluidsynth", *options, "-F", path, SOUND_FONT, midi], layer.origin)
    return []


def play(layer: Layer, channels):
    if layer.instrument == "synth":
        return sox(["-r", str(RATE), "-n"], [*layer.material, *layer.effects], channels, layer.origin)
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "layer.wav"
        trim = {"speech": speak, "score": perform}[layer.instrument](layer, path)
        effects = ["gain", "-18", "channels", str(channels), "rate", str(RATE), *trim, *layer.effects]
        return sox([path], effects, channels, layer.origin)


def add(mix, samples, offset):
    end = offset + len(samples)
    mix.frombytes(bytes(mix.itemsize * max(0, end - len(mix))))
    mix[offset:end] = array("f", map(operator.add, mix[offset:end], samples))


def close_loop(samples, length):
    """What rings on past the end is heard over the start, as it would be on the second time round."""
    loop = array("f", bytes(samples.itemsize * length))
    for start in range(0, len(samples), length):
        add(loop, samples[start : start + length], 0)
    return loop


def soften_edges(samples, channels):
    floor = peak(samples) * TAIL_FLOOR
    last = next(index for index in reversed(range(len(samples))) if abs(samples[index]) >= floor)
    samples = samples[: (last // channels + 1) * channels]
    edge = min(int(EDGE_SECONDS * RATE) * channels, len(samples) // 2)
    for index in range(edge):
        samples[index] *= index / edge
        samples[-1 - index] *= index / edge
    return samples


def loudness_gain(samples, take: Take):
    """Loudness is the mean power of the blocks that are not pauses, weighted roughly as the ear does."""
    weighted = process(samples, ["highpass", "-1", "100", "treble", "+4", "1500"], take.channels, take.origin)
    size = int(BLOCK_SECONDS * RATE) * take.channels
    blocks = [math.hypot(*weighted[start : start + size]) for start in range(0, len(weighted), size)]
    gate = max(blocks) * GATE
    sounding = [block for block in blocks if block >= gate]
    level_at_full_peak = math.hypot(*sounding) / math.sqrt(len(sounding) * size) / HEADROOM
    return 10 ** (take.loudness / 20) / level_at_full_peak


def render(take: Take):
    mix = array("f")
    for layer in take.layers:
        samples = scaled_to(play(layer, take.channels), 10 ** (layer.gain / 20), layer.origin)
        for start in layer.starts:
            add(mix, samples, round(start * RATE) * take.channels)
    mix = process(mix, take.effects, take.channels, f"{take.origin}.effects")
    if take.loop:
        mix = close_loop(mix, round(take.loop * RATE) * take.channels)
    else:
        mix = soften_edges(mix, take.channels)
    seconds = len(mix) / take.channels / RATE
    if take.longest and seconds > take.longest:
        raise RecipeError(f"{take.origin}: lasts {seconds:.1f} s, and may last {take.longest} s")
    return scaled_to(mix, min(loudness_gain(mix, take), CEILING) * 32767, take.origin)


def record(take: Take, path: Path):
    """Writes the take to the path, all at once: other builds may be reading the same cache."""
    pcm = array("h", map(round, render(take)))
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as draft, wave.open(draft, "wb") as output:
        output.setparams((take.channels, pcm.itemsize, RATE, 0, "NONE", ""))
        output.writeframes(pcm.tobytes())
    Path(draft.name).chmod(0o644)
    Path(draft.name).replace(path)
