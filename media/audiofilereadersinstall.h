// Installs the tag object and duration retrieval as the model's audio file
// readers (model/songs/audiofilereaders.h).
#pragma once

void InstallAudioFileReaders();
