// AAC export: the application hands a recording or a rendering block by
// block to a writer that encodes it into an MPEG-4 AAC file.

#include <string>

#include "platform/aac_writer.h"
#include "vorta.h"

struct aacWriter {
    AacFileWriter file;
    int aacChannels = 0;
};

VORTA_API aacWriter* Convert2AACOpen(int sampleRate, int kbps, const char* folder, const char* name, int channels)
{
    if (folder == nullptr || name == nullptr || *name == 0)
        return nullptr;
    std::string path(folder);
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
    auto* writer = new aacWriter;
    writer->aacChannels = channels;
    if (writer->file.open(path, sampleRate, channels, kbps > 0 ? kbps * 1000 : 0) != 0) {
        delete writer;
        return nullptr;
    }
    return writer;
}

VORTA_API int Convert2AACProcessBlock(aacWriter* writer, const short* frames, int count)
{
    return writer != nullptr ? writer->file.write(frames, count) : -1;
}

VORTA_API int Convert2AACClose(aacWriter* writer)
{
    if (writer != nullptr)
        writer->file.close();
    delete writer;
    return 0;
}
