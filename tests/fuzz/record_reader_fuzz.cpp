/*
 * Feeds each input through the record stream and the record file decoder, and as JSON into the
 * record types. A text that changes on its round trip, or a game index outside the configuration,
 * calls abort, which the fuzzer reports as a crash. The initialiser has to find the configuration
 * first, because LoadGame dereferences it without a check.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "config/GameConfig.h"
#include "foundation/File.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/RecordCodec.h"
#include "foundation/RecordStream.h"
#include "platform/Log.h"
#include "state/AchievementData.h"
#include "state/DoubleSpeedRecord.h"
#include "state/GameData.h"
#include "state/OfflineData.h"

// Any bytes read as a record file: no crash, no leak; whatever is accepted survives being
// written again; and the JSON (deciphered, or the bytes themselves, so that the fuzzer reaches
// the fields) loads into every record of the game with each index inside the configuration.
namespace {

template <class T> void Load(const nlohmann::ordered_json& json) {
    T record;
    Wenlo::File::Build(json, record);
    nlohmann::ordered_json saved;
    // dump throws on a string that is not valid UTF-8, and nothing here catches it, so such a
    // string in a record would end the run.
    to_json(saved, record);
    (void)saved.dump();
}

void LoadGame(const nlohmann::ordered_json& json) {
    GameData game;
    Wenlo::File::Build(json, game);
    const GameConfig& config = *GameConfig::instance();
    const auto kinds = static_cast<int32_t>(config.catData.cats.size());
    const auto spaces = static_cast<int32_t>(config.mapData.mapObjects.size());
    if (game.unlockedCat < 0 || game.unlockedCat >= kinds) std::abort();
    // Unlike the indexes around it, this may equal the number of spaces: with 5 spaces, 0 to 5
    // pass.
    if (game.unlockedSpace < 0 || game.unlockedSpace > spaces) std::abort();
    for (const CatRecord& cat : game.catDatas)
        if (cat.catId < 0 || cat.catId >= kinds || cat.mapId < 0 || cat.mapId >= spaces)
            std::abort();
    (void)game.CoinPerSeconds();
    nlohmann::ordered_json saved;
    to_json(saved, game);
    if (!saved.at("_coin").is_number()) std::abort();
}

void LoadRecords(std::string_view text) {
    // The false turns parse exceptions off. Malformed text gives a discarded value, which is not
    // an object and so leaves at the next line.
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_object()) return;
    LoadGame(json);
    Load<AchievementData>(json);
    Load<OfflineData>(json);
    Load<DoubleSpeedRecord>(json);
    Load<Wenlo::PlayerPrefs>(json);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Debug::SetCapacity(64);
    if (!GameConfig::instance()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto stream = Wenlo::ReadRecordStream(bytes);
    if (stream.text &&
        Wenlo::ReadRecordStream(Wenlo::WriteRecordStream(*stream.text)).text != stream.text)
        std::abort();

    LoadRecords(bytes);
    auto decoded = Wenlo::DecodeRecordFile(bytes);
    // Without the cipher the decoder could not do its work on enciphered input, so the run stops
    // instead of passing untested.
    if (decoded.cipherUnavailable) std::abort();
    if (!decoded.json) return 0;
    Wenlo::IsJsonObjectText(*decoded.json);
    auto again = Wenlo::EncodeRecordFile(*decoded.json);
    if (!again || Wenlo::DecodeRecordFile(*again).json != decoded.json) std::abort();
    LoadRecords(*decoded.json);
    return 0;
}
