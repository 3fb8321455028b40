// Error codes of file items and streams, as the program's file code reads
// them from LastErrorCode: 0 for none, the file item's codes from 100 up, and
// the stream codes below zero (-39 at the end of a file).
#pragma once

namespace platform {

namespace FileError {
inline constexpr int None = 0;

// File items (FolderItem::LastErrorCode).
inline constexpr int DestinationDoesNotExist = 100; // the folder to create, copy or move into is missing
inline constexpr int FileNotFound = 101;
inline constexpr int AccessDenied = 102;
inline constexpr int NotEnoughMemory = 103;
inline constexpr int FileInUse = 104;               // also: a folder to delete is not empty
inline constexpr int InvalidName = 105;
inline constexpr int DuplicateName = -48;           // the target of a create, copy, move or rename exists

// Streams (BinaryStream::LastErrorCode).
inline constexpr int DiskFull = -34;
inline constexpr int IOError = -36;
inline constexpr int EndOfFile = -39;
inline constexpr int NotOpen = -51;                 // the stream was closed
inline constexpr int WritePermission = -61;         // a write to a stream opened for reading
} // namespace FileError

// The file item code for a POSIX errno value. A missing parent folder is told
// apart by the caller (DestinationDoesNotExist).
int fileErrorFromErrno(int error);

} // namespace platform
