/*
 * Measures MPEG files with a frame scanner and leaves the others to filemod. The results go partly
 * to the caller's references and partly to this object's fields, so samplerate and channels are
 * read after the call.
 */
#include "media/durationretrieve.h"

#include "model/files/audiofiletypes.h"
#include "media/mp3tool.h"
#include "model/bridge/filemod.h"

void DurationRetrieveClass::FileInfo(const platform::Ref<platform::FolderItem>& file, double& duration,
                                     std::int64_t& bitrate, const platform::Ref<platform::Object>&)
{
    if (!file)
        platform::throwMissingObject();
    if (AudioFileTypes::IsMP3(file)) {
        Mp3Tool scanner;
        scanner.XINGSkip = true;
        scanner.OpenFile(file);
        duration = scanner.DurationSeconds;
        bitrate = scanner.bitratedisplay;
        samplerate = scanner.MPEGSampleRate;
        channels = scanner.MPEGChannels;
    } else {
        // This branch leaves bitrate and channels as they were.
        int rate = int(samplerate);
        duration = filemod::getduration(file, rate);
        samplerate = rate;
    }
    // Not a number (a scan that found no frame) becomes 0.
    if (!(duration > 0) && !(duration < 0))
        duration = 0;
}
