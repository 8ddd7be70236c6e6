// Finding the files the program reads by name: the program's folder, the name as given, the -Yi folders, the
// folders of the environment variables, then ~/kelvoran; for text files the whole order again with ".kr"; last
// the folder of the running executable, with the name and then with ".kr".
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

enum {
  fileText = 0,         // Text, silent when missing.
  fileTextReport = 1,   // Text, "File '%s' not found." when missing.
  fileBytes = 2,        // Untranslated bytes, silent.
  fileBytesReport = 3,  // Untranslated bytes, with the message.
};

// Opens a data file for reading by the search order; null when nothing opens.
FILE* FileOpen(const char* name, int mode);

// Whether path names a regular file that can be read: a folder or a device never counts as a file.
bool FReadableRegularFile(const std::string& path);

// Little-endian readers for the bitmap reader. A missing byte reads as 255.
int BRead(FILE* file);
unsigned WRead(FILE* file);
uint32_t LRead(FILE* file);
