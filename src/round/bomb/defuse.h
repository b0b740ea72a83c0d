#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/subject.h"

namespace velmora::foundation {
class IRandomValuesService;
}

// The bomb's puzzle: repeat a pattern of colours, learn which wire to cut, cut it.
namespace velmora::round {

/// The puzzle of one bomb. A colour index names at once a button, its colour, a wire and a colour name.
struct BombDefuseMinigame {
    std::vector<std::int16_t> pattern;
    int defuseColor = 0;

    bool IsValid(int index, int color) const;
    bool IsCompleted(int index) const { return index >= int(pattern.size()); }
    /// "{2, 0, 3, 1, 2}": the pattern, without the wire.
    std::string ToString() const;
};

struct BombDefusePatternGeneratorService {
    static constexpr int PatternLength = 5;
    static constexpr int ColorVariety = 4;

    /// Every colour appears in the pattern; the wire is drawn on its own.
    static BombDefuseMinigame GenerateRandomPattern(int patternLength, int colorVariety,
                                                    foundation::IRandomValuesService* random = nullptr);
    static bool HasAllRequiredColors(const std::vector<std::int16_t>& pattern, int colorVariety);
};

/// For the log: "Red", "Blue", "Yellow", "Green" or "Unknown".
std::string_view BombColorName(int index);

/// The device as the defuse rules drive it.
class IBombView {
public:
    virtual ~IBombView() = default;

    virtual void StartTimer(float seconds) = 0;
    virtual void SetPuzzle(const std::vector<std::int16_t>& pattern, int solution) = 0;
    /// Once a second.
    virtual void SetTimer(float seconds) = 0;
    virtual void Explode() = 0;
    virtual void Defused() = 0;
    /// At the first grab.
    virtual void StartShowingPattern() = 0;
    virtual void ShowPatternSolved() = 0;
    virtual void ShowFail() = 0;
    virtual Observable<Unit> OnBombGrabbed() const = 0;
    virtual Observable<Unit> OnBombReleased() const = 0;
    /// Emits once, when the last warning is over.
    virtual Observable<Unit> PreExplode() = 0;
};

/// One wire of the device.
class ICableView {
public:
    virtual ~ICableView() = default;

    virtual void Cut() = 0;
    virtual Observable<Unit> OnCableCut() const = 0;
};

/// The rules of one bomb: when it starts, its countdown, the pattern, and what the first cut wire does. The rest of the
/// round hears of it only through the bomb events.
class BombPresenter {
public:
    /// The wires in the device's colour order. A puzzle without a pattern is replaced by a random one.
    static std::unique_ptr<BombPresenter> With(IBombView& view, std::vector<ICableView*> cables,
                                               BombDefuseMinigame puzzle = {});
    ~BombPresenter() { Dispose(); }

    void PressButton(int buttonIndex);
    void Dispose();

private:
    BombPresenter(IBombView& view, BombDefuseMinigame puzzle) : view_(view), puzzle_(std::move(puzzle)) {}

    void Subscribe(const std::vector<ICableView*>& cables);
    void StartBomb();
    void OnCut(int cable);
    void Fail();

    IBombView& view_;
    BombDefuseMinigame puzzle_;
    int currentInputIndex_ = 0;
    bool patternSolved_ = false;
    /// Once failing, the bomb has its one outcome.
    bool failing_ = false;
    CompositeDisposable disposables_;
    CompositeDisposable timerDisposable_;
};

}  // namespace velmora::round
