"""Reads content/sounds/ into takes: complete descriptions of one sound file each. The format is in its README."""

import re
import tomllib
from dataclasses import dataclass, field
from fractions import Fraction
from pathlib import Path

# Speech leads, effects follow, and music sits under both. In dB below full scale.
SPEECH_LOUDNESS = -17
EFFECT_LOUDNESS = -20
MUSIC_LOUDNESS = -27

KIT = "kit.toml"
KEY = re.compile(r"[a-z0-9_]+(/[a-z0-9_]+)+")
CALL = re.compile(r"(\w+)\((.*?)\)(.*)", re.DOTALL)
GAIN = re.compile(r"(-?[\d.]+)dB")
RUN = re.compile(r"([\d.]+)\.\.([\d.]+)/([\d.]+)")


class RecipeError(Exception):
    """A fault in the content. Its text names the file and the field."""


@dataclass(frozen=True)
class Layer:
    instrument: str  # "synth", "speech" or "score"
    material: tuple[str, ...]  # what the instrument is given
    effects: tuple[str, ...] = ()
    gain: float = 0
    starts: tuple[float, ...] = (0,)
    origin: str = field(default="", repr=False)


@dataclass(frozen=True)
class Take:
    """Its repr holds all that decides how it sounds, and nothing else."""

    layers: tuple[Layer, ...]
    loudness: float
    effects: tuple[str, ...] = ()
    loop: float = 0
    channels: int = 1
    longest: float = 0
    origin: str = field(default="", repr=False)


class Table:
    """A TOML table that knows where it stands, and which of its fields nobody has read."""

    def __init__(self, values, origin):
        if not isinstance(values, dict):
            raise RecipeError(f"{origin}: expected a table")
        self.origin = origin
        self.unread = dict(values)

    def __contains__(self, name):
        return name in self.unread

    def where(self, name):
        return f"{self.origin}.{name}"

    def error(self, name, problem):
        return RecipeError(f"{self.where(name)}: {problem}")

    def read(self, name, kinds, description, default=None):
        value = self.unread.pop(name, default)
        if not isinstance(value, kinds):
            raise self.error(name, f"expected {description}")
        return value

    def text(self, name, default=None):
        return self.read(name, str, "a text", default)

    def number(self, name, default=None):
        return self.read(name, (int, float), "a number", default)

    def texts(self, name, default=None):
        value = self.read(name, (str, list), "a text or a list of texts", default)
        values = [value] if isinstance(value, str) else value
        if not all(isinstance(item, str) for item in values) or (not values and default is None):
            raise self.error(name, "expected a text or a list of texts")
        return values

    def table(self, name):
        return Table(self.unread.pop(name, {}), self.where(name))

    def finish(self):
        for name in self.unread:
            raise self.error(name, "unknown field")


def read_toml(path):
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except (OSError, tomllib.TOMLDecodeError) as error:
        raise RecipeError(f"{path}: {error}") from None


def parse_starts(text):
    """ "0,.5" is two moments; "0..1/.25" is every quarter of a second from 0 up to, but not including, 1."""
    starts = []
    for part in text.split(","):
        if run := RUN.fullmatch(part):
            first, end, step = map(Fraction, run.groups())
            starts += [float(first + index * step) for index in range(-((first - end) // step))]
        else:
            starts.append(float(part))
    if not starts or min(starts) < 0:
        raise ValueError(f"no start in '{text}'")
    return tuple(starts)


def bar_seconds(score):
    meter = re.search(r"^M: *(\d+/\d+)", score, re.MULTILINE)
    tempo = re.search(r"^Q: *(\d+/\d+) *= *(\d+)", score, re.MULTILINE)
    if not meter or not tempo:
        raise ValueError("a looping score needs M: and Q: lines")
    return float(Fraction(meter[1]) / Fraction(tempo[1]) * 60 / int(tempo[2]))


class Kit:
    """The shapes, speakers and moods that all recipes share."""

    def __init__(self, path):
        values = read_toml(path)
        self.path = path
        self.sections = {name: values.get(name, {}) for name in ("shapes", "speakers", "moods")}

    def entry(self, section, name, origin):
        if name not in self.sections[section]:
            raise RecipeError(f"{origin}: '{name}' is not among the {section} of {KIT}")
        return self.sections[section][name]

    def table(self, section, name, origin):
        return Table(self.entry(section, name, origin), f"{self.path}: {section}.{name}")

    def layers(self, table, name, default=None):
        texts = table.texts(name, default)
        return tuple(self.layer(text, f"{table.where(name)}[{index}]") for index, text in enumerate(texts))

    def layer(self, text, origin):
        call = CALL.fullmatch(text.strip())
        if not call:
            raise RecipeError(f"{origin}: expected shape(arguments), then effects")
        try:
            instrument, material = self.source(call[1], call[2], origin)
            effects, gain, starts = [], 0, (0,)
            for word in call[3].split():
                if word.startswith("@"):
                    starts = parse_starts(word[1:])
                elif decibels := GAIN.fullmatch(word):
                    gain = float(decibels[1])
                else:
                    effects.append(word)
        except (ValueError, ZeroDivisionError) as error:
            raise RecipeError(f"{origin}: {error}") from None
        return Layer(instrument, material, tuple(effects), gain, starts, origin)

    def source(self, name, arguments, origin):
        if name == "say":
            voice, words = arguments.split(",", 1)
            return "speech", (voice, "1", words.strip())
        if name == "notes":
            program, tempo, notes = (part.strip() for part in arguments.split(",", 2))
            instrument = "channel 10" if program == "drums" else f"program {int(program)}"
            return "score", (f"X:1\nM:none\nL:1/16\nQ:1/4={int(tempo)}\nK:C\n%%MIDI {instrument}\n{notes}\n",)
        shape = self.entry("shapes", name, origin)
        # SoX's own "/" glide turns a falling triangle or sawtooth into a flat line; its "-" glide does not.
        values = [value.strip().replace("/", "-") for value in arguments.split(",")]
        wanted = len(set(re.findall(r"\{\d+\}", shape)))
        if len(values) != wanted:
            raise ValueError(f"{name} takes {wanted} arguments")
        return "synth", tuple(shape.format(*values).split())

    def speech(self, speaker_name, mood_name, words, origin):
        """The layers of a spoken line, and the effects on their mix."""
        speaker = self.table("speakers", speaker_name, origin)
        mood = self.table("moods", mood_name, origin)
        stretch = 1 / (speaker.number("pace", 1) * mood.number("pace", 1))
        cents = speaker.number("pitch", 0) + mood.number("pitch", 0)
        # Played faster, a voice is higher and smaller without the warble of a pitch shifter; it speaks slower to match.
        speed = 2 ** (cents / 1200)
        effects = f"speed {speed:.4f} rate 32k {mood.text('effects', '')} {speaker.text('effects', '')}"
        material = (speaker.text("voice"), f"{stretch * speed:.3f}", words)
        voice = Layer("speech", material, tuple(effects.split()), 0, (speaker.number("start", 0),), origin)
        result = (voice, *self.layers(speaker, "layers", [])), speaker.text("room", "").split()
        speaker.finish()
        mood.finish()
        return result


def read_speech(key, table, kit):
    mood = table.text("mood", "plain")
    loudness = SPEECH_LOUDNESS + table.number("level", 0)
    longest = table.number("longest", 0)
    backing = kit.layers(table, "layers", [])

    def takes(speaker, lines, name):
        result = []
        for words in lines.texts(name):
            layers, room = kit.speech(speaker, mood, words, lines.where(name))
            result.append(Take(layers + backing, loudness, tuple(room), longest=longest, origin=lines.where(name)))
        return result

    if "speaker" in table:
        return {key: takes(table.text("speaker"), table, "say")}
    cast = table.table("say")
    return {f"{key}/{speaker}": takes(speaker, cast, speaker) for speaker in list(cast.unread)}


def read_music(key, table, folder):
    name = table.text("score")
    bars = table.number("bars", 0)
    try:
        score = (folder / name).read_text(encoding="utf-8")
        loop = bars * bar_seconds(score) if bars else 0
    except (OSError, ValueError) as error:
        raise table.error("score", error) from None
    layer = Layer("score", (score,), origin=f"{table.where('score')} ({name})")
    loudness = MUSIC_LOUDNESS + table.number("level", 0)
    effects = tuple(table.text("effects", "").split())
    return {key: [Take((layer,), loudness, effects, loop, table.number("channels", 2), origin=table.origin)]}


def read_effect(key, table, kit):
    layers = kit.layers(table, "layers")
    loudness = EFFECT_LOUDNESS + table.number("level", 0)
    effects = table.text("effects", "").split()
    loop = table.number("loop", 0)
    pitches = table.read("pitches", list, "a list of cents", [0])
    shifts = [["speed", f"{cents}c", "rate", "32k"] if cents else [] for cents in pitches]
    return {key: [Take(layers, loudness, (*shift, *effects), loop, origin=table.origin) for shift in shifts]}


def read_sounds(folder: Path) -> dict[str, list[Take]]:
    """Every sound under the folder by its key, with the takes that the game draws from."""
    kit = Kit(folder / KIT)
    sounds = {}
    for path in sorted(set(folder.rglob("*.toml")) - {folder / KIT}):
        for key, values in read_toml(path).items():
            table = Table(values, f'{path}: "{key}"')
            if "say" in table:
                found = read_speech(key, table, kit)
            elif "score" in table:
                found = read_music(key, table, path.parent)
            else:
                found = read_effect(key, table, kit)
            table.finish()
            for name in found:
                if not KEY.fullmatch(name):
                    raise RecipeError(f"{table.origin}: a key is lower-case words between slashes")
                if name in sounds:
                    raise RecipeError(f"{table.origin}: {name} is already defined by {sounds[name][0].origin}")
            sounds |= found
    return dict(sorted(sounds.items()))
