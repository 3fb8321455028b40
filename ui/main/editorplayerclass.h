// The player behind the main playlist panel's cue player and cue/split
// strip: a deck object made without arguments.
#pragma once

#include "model/decks/ppla.h"

class editorplayerclass : public ppla {};
