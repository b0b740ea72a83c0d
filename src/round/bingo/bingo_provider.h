#pragma once

#include <memory>

#include "foundation/runtime/runtime.h"
#include "round/bingo/bingo_wave_service.h"

namespace velmora::round {

class CreateBingo;
class GetBingo;
class IBingoRepository;
class MarkSquare;

struct BingoProvider {
    static std::shared_ptr<round::CreateBingo> CreateBingoAction();
    static std::shared_ptr<round::GetBingo> GetBingoAction();
    static std::shared_ptr<round::MarkSquare> MarkSquareAction();
    static std::shared_ptr<IBingoRepository> BingoRepository();
    static std::shared_ptr<IBingoWaveService> BingoWaveService();
    /// Before the card or the wave service is first asked for.
    static void InitBingoProvider(BingoWaveConfiguration configuration, std::vector<std::string> whiteList);
    /// The catalogue items that a card may ask for.
    static const std::vector<std::string>& WhiteList();
};

/// Keeps or draws the card at start-up, and hands the wave service to the wave builder.
class BingoInitializerRuntimeBehavior final : public foundation::VRRuntimeBehaviour {
public:
    int bingoWidth = 4;
    int bingoHeight = 3;
    int eccentricCharactersPerBingo = 3;
    BingoWaveConfiguration bingoWaveConfigurationData;
    std::vector<std::string> bingoWhiteList;

    Observable<Unit> Initialize() override;
};

}  // namespace velmora::round
