/*
 * Reads a controller's outline into layers of states and transitions. ReadLayers gives each
 * "layer" line to a fresh LayerReader and calls itself for a "use" line, which adds another
 * controller's layers at that place. The layers share one list of channels, so a place in it means
 * the same in each, while clip swaps are handed down from a use to what it uses. Within a layer
 * the heading is read first, then the names of the states, then their contents.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animation_library.h"

namespace velmora {
namespace {

using Condition = AnimatorController::Condition;
using Transition = AnimatorController::Transition;
using State = AnimatorController::State;
/// The keys of clips, and of those that play in their place.
using ClipSwaps = std::map<std::string, std::string>;

constexpr Seconds DefaultFade = 200ms;
constexpr int MaxUseNesting = 16;

const std::string& ReadClipKey(const AnimationLibrary& library, LineReader& reader) {
    return library.Referenced("clip", reader).words[1];
}

ClipSwaps ReadSwaps(const OutlineLine& use, const AnimationLibrary& library) {
    ClipSwaps swaps;
    for (const auto& line : use.children) {
        LineReader reader(line);
        if (reader.Field() != "swap") reader.Fail("expected swap");
        const auto& replaced = ReadClipKey(library, reader);
        swaps[replaced] = ReadClipKey(library, reader);
    }
    return swaps;
}

Condition ReadCondition(LineReader& reader) {
    using enum Condition::Test;
    constexpr std::pair<std::string_view, Condition::Test> Signs[] = {
        {"=", Equal}, {"!=", NotEqual}, {">", Greater}, {"<", Less}};

    const auto& parameter = reader.Word();
    for (const auto& [sign, test] : Signs) {
        if (reader.Accept(sign)) return {parameter, test, reader.Number()};
    }
    // A parameter without a sign asks whether it is other than 0, which suits one set by SetBool.
    return {parameter, NotEqual, 0};
}

class LayerReader {
public:
    LayerReader(AnimationLibrary& library, std::vector<AnimationChannel>& channels, const ClipSwaps& swaps)
        : library_(library), channels_(channels), swaps_(swaps) {}

    AnimatorController::Layer Read(const OutlineLine& text) && {
        // Comes first, since the fade and the mask it reads apply to the states and transitions
        // below.
        ReadHeading(text);
        // Transitions may name states that come later.
        for (const auto& line : text.children) {
            LineReader reader(line);
            if (reader.Field() == "state") layer_.states.emplace_back().name = reader.Word();
        }
        if (layer_.states.empty()) text.Fail("layer", "has no states");

        // Counts the "state" lines in the same order as the pass above, so that each index meets
        // the name stored for it.
        int state = 0;
        for (const auto& line : text.children) {
            if (line.words.front() == "state") {
                ReadState(line, state++);
            } else {
                layer_.fromAnyState.push_back(ReadTransition(line));
            }
        }
        return std::move(layer_);
    }

private:
    void ReadHeading(const OutlineLine& text) {
        LineReader reader(text);
        reader.Field();
        layer_.name = reader.Word();
        // Options may come in any order, except that "mask" takes every word left on the line and
        // so has to be last.
        while (!reader.AtEnd()) {
            const auto& option = reader.Field();
            if (option == "weight") {
                layer_.weight = Clamp01(reader.Number());
            } else if (option == "fade") {
                fade_ = Seconds(reader.Number());
            } else if (option == "mask") {
                while (!reader.AtEnd()) mask_.push_back(reader.Word());
            } else {
                reader.Fail("not an option of a layer");
            }
        }
    }

    void ReadState(const OutlineLine& line, int index) {
        // The reference stays valid because the first pass has already added every state.
        State& state = layer_.states[index];
        for (const auto& child : line.children) state.transitions.push_back(ReadTransition(child));

        LineReader reader(line);
        reader.Field();
        reader.Word();
        if (!reader.Accept("none")) SetClip(state, ReadClipKey(library_, reader));

        // "on", "if", "after" and "fade" on a state's own line describe a way into it from any
        // state.
        Transition entry{.state = index, .fade = fade_};
        while (!reader.AtEnd()) {
            const auto& option = reader.Field();
            if (option == "speed") {
                state.speed = reader.Number();
            } else if (option == "stagger") {
                state.isStaggered = true;
            } else if (option == "then") {
                // Waits for the whole clip and uses the layer's fade; a "fade" on the same line
                // belongs to the way in.
                state.transitions.push_back({.state = ReadStateName(reader), .after = 1, .fade = fade_});
            } else {
                ReadTransitionOption(option, reader, entry);
            }
        }
        // With neither a trigger nor a condition there is no such way in, and the entry is
        // dropped.
        if (!entry.trigger.empty() || !entry.conditions.empty()) layer_.fromAnyState.push_back(entry);
    }

    void SetClip(State& state, const std::string& key) {
        // Looked up once only: where walk is swapped for run and run for sprint, a state with walk
        // plays run.
        state.clip = library_.Clip(swaps_.contains(key) ? swaps_.at(key) : key);
        for (const auto& track : state.clip->tracks) {
            // Every track gets an entry, masked or not, so that the entries stay in step with the
            // clip's tracks.
            auto& place = state.channels.emplace_back();
            if (!mask_.empty() && std::ranges::count(mask_, track.channel.target) == 0) continue;
            // For a new channel the search gives the end, so the place equals the size, which is
            // the index that push_back then fills: with 5 channels known, a sixth gets place 5.
            place = int(std::ranges::find(channels_, track.channel) - channels_.begin());
            if (place == int(channels_.size())) channels_.push_back(track.channel);
        }
    }

    Transition ReadTransition(const OutlineLine& line) const {
        LineReader reader(line);
        if (reader.Field() != "to") reader.Fail("expected a state, or a transition that begins with \"to\"");
        Transition transition{.state = ReadStateName(reader), .fade = fade_};
        while (!reader.AtEnd()) ReadTransitionOption(reader.Field(), reader, transition);
        return transition;
    }

    static void ReadTransitionOption(const std::string& option, LineReader& reader, Transition& transition) {
        if (option == "on") {
            transition.trigger = reader.Word();
        } else if (option == "if") {
            transition.conditions.push_back(ReadCondition(reader));
        } else if (option == "after") {
            transition.after = reader.Positive();
        } else if (option == "fade") {
            transition.fade = Seconds(reader.Number());
        } else {
            reader.Fail("not an option here");
        }
    }

    int ReadStateName(LineReader& reader) const {
        const auto& name = reader.Word();
        const auto state = std::ranges::find(layer_.states, name, &State::name);
        if (state == layer_.states.end()) reader.Fail(fmt::format("the layer has no state \"{}\"", name));
        return int(state - layer_.states.begin());
    }

    AnimationLibrary& library_;
    std::vector<AnimationChannel>& channels_;
    const ClipSwaps& swaps_;
    AnimatorController::Layer layer_;
    Seconds fade_ = DefaultFade;
    std::vector<std::string> mask_;
};

void ReadLayers(const OutlineLine& text, AnimationLibrary& library, const ClipSwaps& swaps,
                AnimatorController& controller, int nesting) {
    for (const auto& line : text.children) {
        LineReader reader(line);
        if (const auto& kind = reader.Field(); kind == "layer") {
            controller.layers.push_back(LayerReader(library, controller.channels, swaps).Read(line));
        } else if (kind == "use") {
            // A controller that uses itself would recurse without end. Sixteen uses inside one
            // another are the most that pass.
            if (nesting == MaxUseNesting) reader.Fail("contains itself");
            ClipSwaps allSwaps = swaps;
            // The merge keeps entries that are already there, so the outer use wins: if it swaps
            // walk for limp, an inner swap of walk for run is ignored.
            allSwaps.merge(ReadSwaps(line, library));
            ReadLayers(library.Referenced("controller", reader), library, allSwaps, controller, nesting + 1);
        } else {
            reader.Fail("expected layer or use");
        }
    }
}

}  // namespace

AnimatorController ReadController(const OutlineLine& text, AnimationLibrary& library) {
    AnimatorController controller{.key = text.words[1]};
    ReadLayers(text, library, {}, controller, 0);
    return controller;
}

}  // namespace velmora
