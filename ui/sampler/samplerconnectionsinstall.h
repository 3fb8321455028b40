// The samplers as the sound system's start sees them
// (model/bridge/samplerconnections.h).
#pragma once

// Installs them for the whole run: each connection reads the samplers that
// exist at that moment, so it may come before any is made.
void InstallSamplerConnections();
