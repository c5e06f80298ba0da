/*
 * Turns a SaveSet into one line of text and back. Writing goes from JSON text through zlib, a
 * checksum and base64; reading undoes these steps in reverse and stops at the first one that
 * fails, so no JSON is parsed before the checksum matches and no set is returned until every
 * record has passed. The functions share no state, but both directions must agree on the prefix,
 * the byte order and the JSON keys. A set also yields its file name and its summary here.
 */
#include "state/SaveCode.h"

#include <array>
#include <cmath>

#include <zlib.h>

#include "foundation/Base64.h"
#include "foundation/File.h"
#include "foundation/NumberText.h"
#include "state/RecordKinds.h"
#include "state/RecordShapeCheck.h"

namespace {

using Json = nlohmann::ordered_json;

// Written into each code and compared when one is read, so a changed value makes the codes written
// before it unreadable.
constexpr std::string_view kProgram = "purrmerge";
constexpr std::string_view kPrefix = "PM";
// Every record at its own size limit would still be far below this.
constexpr size_t kMaxJsonBytes = Wenlo::File::kMaxRecordBytes;

std::string Compress(const std::string& bytes) {
    // The bound is the worst case for this input length. compress2 takes size as the room
    // available and sets it to the bytes written, which the resize below then keeps.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size,
              reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
              Z_BEST_COMPRESSION);
    out.resize(size);
    return out;
}

// The inflated bytes, or nullopt when they are not one whole zlib stream or would pass limit.
std::optional<std::string> Inflate(std::string_view bytes, size_t limit) {
    // The empty braces zero the allocator fields, which tells zlib to use its own default
    // allocator.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    // zlib declares its input pointer without const, but inflate only reads from it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    std::array<char, 16384> chunk{};
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) break;
        // Only the filled part of the chunk is taken: with 16384 bytes of room and 16000 left
        // over, 384 are appended.
        out.append(chunk.data(), chunk.size() - stream.avail_out);
        // Testing after each chunk keeps a short input from growing without bound: out passes
        // limit by at most one chunk. Input used up with room left in the chunk means a cut
        // stream; with a full chunk zlib may still hold output, so the loop goes round again.
        if (out.size() > limit)
            result = Z_MEM_ERROR;
        else if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            result = Z_DATA_ERROR; // the stream stops short
    }
    // Bytes left after the end of the stream also make the input invalid. inflateEnd must run on
    // success and failure alike, so the verdict is kept first and returned afterwards.
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return out;
}

uint32_t Checksum(std::string_view bytes) {
    return static_cast<uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// Swaps the two base64 letters that have a meaning in URLs and drops the padding, which
// FromUrlSafe works out again from the length.
std::string ToUrlSafe(std::string text) {
    while (!text.empty() && text.back() == '=')
        text.pop_back();
    for (char& c : text)
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    return text;
}

std::optional<std::string> FromUrlSafe(std::string_view text) {
    std::string standard;
    standard.reserve(text.size() + 3);
    for (char c : text) {
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        // The standard letters '+', '/' and '=' are refused too, so each code has to use the
        // URL-safe alphabet.
        if (!plain && c != '-' && c != '_') return std::nullopt;
        standard += c == '-' ? '+' : c == '_' ? '/' : c;
    }
    // Four letters carry three bytes, so one letter left over holds just 6 bits and can't be a
    // byte. A remainder of 2 gets two '=' back and a remainder of 3 gets one.
    if (standard.size() % 4 == 1) return std::nullopt;
    while (standard.size() % 4 != 0)
        standard += '=';
    return Wenlo::DecodeBase64(standard);
}

// A code pasted from a chat may come wrapped over lines or with spaces around it.
std::string WithoutWhiteSpace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') out += c;
    return out;
}

SaveCodeRead Refused(std::string line) {
    return {std::nullopt, "the save code is refused: " + std::move(line)};
}

} // namespace

std::string WriteSaveCode(const SaveSet& set) {
    Json document = Json::object();
    document["program"] = kProgram;
    document["savedAt"] = set.savedAt;
    document["records"] = set.records;
    std::string packed = Compress(RecordText(document));
    const uint32_t sum = Checksum(packed);
    std::string framed;
    // Highest byte first: 0x01020304 becomes the bytes 01 02 03 04, the order in which
    // ReadSaveCode shifts them back in.
    for (int shift = 24; shift >= 0; shift -= 8)
        framed += static_cast<char>((sum >> shift) & 0xff);
    framed += packed;
    return std::string(kPrefix) + std::to_string(kSaveCodeVersion) + "-" +
           ToUrlSafe(Wenlo::EncodeBase64(framed));
}

// Keeps the digits, turns the space into a dash and drops the rest, so no colon gets into the file
// name: "2026-12-24 03:15:00" gives "purrmerge-20261224-031500" and the file type.
std::string SaveCodeFileName(const SaveSet& set) {
    std::string digits;
    for (char c : set.savedAt)
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c == ' ')
            digits += '-';
    return "purrmerge-" + digits + std::string(kSaveCodeFileType);
}

SaveCodeRead ReadSaveCode(std::string_view raw) {
    // Counts the text as pasted, white space included, before any copy of it is made.
    if (raw.size() > kMaxSaveCodeChars)
        return Refused("it is " + std::to_string(raw.size()) +
                       " characters long, more than a code holds (at most " +
                       std::to_string(kMaxSaveCodeChars) + ")");
    const std::string text = WithoutWhiteSpace(raw);
    if (text.empty()) return Refused("it is empty");
    // The first dash ends the head. Later ones are letters of the URL-safe alphabet: "PM1-ab-c"
    // has the head "PM1" and the payload "ab-c".
    const size_t dash = text.find('-');
    const std::string_view head = std::string_view(text).substr(0, dash);
    int version = 0;
    if (dash == std::string::npos || !head.starts_with(kPrefix) ||
        !Wenlo::NumberText::parse(head.substr(kPrefix.size()), version) || version < 1)
        return Refused("it is not a Purrmerge save code (it does not start with PM1-)");
    // Tested before decoding, so a code of a later version is reported as such and not as damaged.
    if (version > kSaveCodeVersion)
        return Refused("it was made by a newer version of the game (save code version " +
                       std::to_string(version) + "; this game reads up to " +
                       std::to_string(kSaveCodeVersion) + ")");
    std::optional<std::string> framed = FromUrlSafe(std::string_view(text).substr(dash + 1));
    // Four checksum bytes and at least one byte of packed data.
    if (!framed || framed->size() < 5)
        return Refused("it is damaged (not a whole code: a character is wrong or missing)");
    uint32_t sum = 0;
    // Without the unsigned cast a byte above 0x7f could be sign-extended and set all the higher
    // bits of sum.
    for (int i = 0; i < 4; ++i)
        sum = (sum << 8) | static_cast<unsigned char>((*framed)[i]);
    const std::string_view packed = std::string_view(*framed).substr(4);
    if (Checksum(packed) != sum)
        return Refused(
            "it is damaged (its checksum does not match: a character is wrong or missing)");
    std::optional<std::string> json = Inflate(packed, kMaxJsonBytes);
    if (!json) return Refused("it is damaged (its contents do not unpack, or are too large)");
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object. That
    // test has to come first, because value() throws on anything else.
    Json document = Json::parse(*json, nullptr, false);
    if (!document.is_object() || document.value("program", Json()) != kProgram)
        return Refused("it is not a Purrmerge save code (it holds another program's data)");
    const Json& records = document.value("records", Json());
    const Json& savedAt = document.value("savedAt", Json());
    if (!records.is_object() || !savedAt.is_string())
        return Refused("it is damaged (it holds no records or no save time)");
    SaveSet set;
    set.savedAt = savedAt.get<std::string>();
    // Unknown names are refused here and absent ones in the next loop, so an accepted set holds
    // exactly the kinds in RecordKinds.
    for (const auto& [name, record] : records.items())
        if (!FindRecordKind(name))
            return Refused("it holds a record this game does not know: " + name);
    for (const RecordKind& kind : RecordKinds()) {
        const std::string name(kind.name);
        if (!records.contains(name)) return Refused("it holds no " + name + " record");
        const Json& record = records[name];
        std::vector<std::string> problems = CheckRecordShape(record, kind.shape);
        if (!problems.empty()) return Refused(name + ": " + problems.front());
        try {
            // The set keeps what reread returns, not the JSON from the code. An exception it
            // throws becomes a refusal like the others.
            set.records[name] = kind.reread(record);
        } catch (const std::exception& e) {
            return Refused(name + ": the record cannot take it: " + e.what());
        }
    }
    return {std::move(set), ""};
}

SaveSummary Summarize(const SaveSet& set) {
    SaveSummary summary;
    summary.savedAt = set.savedAt;
    // A set without a GameData record falls back to an empty object, and so to level 1, one kind
    // and no coins.
    const Json& game = set.records.value("GameData", Json::object());
    summary.level = game.value("level", 0) + 1;
    summary.kinds = game.value("unlockedCat", 0) + 1;
    summary.coins = game.value("_coin", 0.0);
    return summary;
}

std::string DescribeSummary(const SaveSummary& summary) {
    // Rounding down never shows a coin that isn't there yet: 999.9 counts as 999. Below 1e15 a
    // double still holds whole numbers exactly, so all digits are shown; from there on the text is
    // scientific.
    const double coins = std::floor(summary.coins);
    const std::string shown =
        coins < 1e15 ? Wenlo::NumberText::fixed(coins, 0) : Wenlo::NumberText::scientific(coins, 2);
    return "level " + std::to_string(summary.level) + ", " + std::to_string(summary.kinds) +
           (summary.kinds == 1 ? " kind" : " kinds") + ", " + shown + " coins, saved " +
           summary.savedAt;
}
