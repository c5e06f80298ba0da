#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/RecordCodec.h"
#include "foundation/RecordStream.h"
#include "platform/Log.h"

// Any bytes read as a record file: no crash, no leak, and whatever is accepted survives being
// written again (the stream reader only accepts what the writer writes).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Debug::SetCapacity(64);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto stream = Wenlo::ReadRecordStream(bytes);
    if (stream.text && Wenlo::WriteRecordStream(*stream.text) != bytes) std::abort();

    auto decoded = Wenlo::DecodeRecordFile(bytes);
    if (decoded.cipherUnavailable) std::abort();
    if (!decoded.json) return 0;
    Wenlo::IsJsonObjectText(*decoded.json);
    auto again = Wenlo::EncodeRecordFile(*decoded.json);
    if (!again || Wenlo::DecodeRecordFile(*again).json != decoded.json) std::abort();
    return 0;
}
