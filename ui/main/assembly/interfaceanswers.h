// The interface's answers to what the layers below ask of it: the panels'
// host, the song lists, the effect panels, a deck's view, the mixer's display,
// the text widths, the interface wording, the older effect presets, the
// kit's pictures, the interface task queue, the file dialogs and the steps of
// resting and of restarting the sound systems, the audio files' tag and
// length readers, the samplers' connections, the composition panels, the
// interface's settings and the application object's interface objects; and
// the application's settings pass, which the layers below call too. The program installs them at
// its start (program/main.cpp), and every test program of the whole program
// installs the same (tests/support/tested.cpp); each answer looks up the
// windows and panels it needs when it is asked.
#pragma once

void InstallInterfaceAnswers();
