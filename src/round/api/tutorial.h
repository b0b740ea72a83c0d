#pragma once

#include <memory>

namespace velmora::round {

/// The game's three first-time lessons.
enum class FtueType { BasicMechanics = 0, Sentrova = 1, Bingo = 2 };

class ICheckFTUECompleted {
public:
    virtual ~ICheckFTUECompleted() = default;

    virtual bool Execute(FtueType type) const = 0;
};

/// Marks a tutorial as done, for good.
class ICompleteFTUE {
public:
    virtual ~ICompleteFTUE() = default;

    virtual void Execute(FtueType type) = 0;
};

struct FTUEProvider {
    static std::shared_ptr<ICheckFTUECompleted> GetCheckFTUECompleted();
    static std::shared_ptr<ICompleteFTUE> GetCompleteFTUE();
};

}  // namespace velmora::round
