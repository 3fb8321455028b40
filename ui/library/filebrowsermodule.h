// The file browser's import switch: the setting "file all file types import";
// 1 lets every file whose name does not begin with "." count as a supported
// audio file.
#pragma once

namespace FileBrowserModule {

inline int importAnyfile = 0;

} // namespace FileBrowserModule
