// Files the program writes, kept whole or not at all: a regular file is written to a new file beside it and
// renamed over it only once every byte is written and closed; a failed write leaves the old file as it was.
// A target that is no regular file (a terminal, a pipe, /dev/null, /dev/stdout) is written in place.
#pragma once

#include <cstdio>
#include <string>

// Opens a file for writing (fBinary: untranslated bytes). Null on failure, with errno telling why; nothing
// printed. A new file takes the usual mode (0666 less the umask); a file written over keeps its mode.
FILE* FileCreate(const std::string& name, bool fBinary);
// Closes a file from FileCreate and puts it in place. False when any write, the flush or the close failed:
// the side file is then removed and the old file is untouched. Null gives true.
bool FFileCommit(FILE* file);
// FFileCommit with the one message of every writer: "File <name> could not be written completely." (an error).
bool FCloseWrittenFile(FILE* file, const std::string& name);
// Closes a file from FileCreate without putting it in place (null does nothing).
void FileAbandon(FILE* file);
// At exit: the files still open are committed (fCommit) or abandoned.
void FinishOpenFiles(bool fCommit);
