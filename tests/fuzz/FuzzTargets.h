#pragma once
// One function per reader of outside input, for libFuzzer (FuzzEntry.cpp) and
// for the test that replays the inputs kept in seeds/ and found/ (FuzzReplayTest).
// Each takes any bytes; a crash, a sanitizer report or a broken check is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

using Target = int (*)(const uint8_t* data, size_t size);

// A FEN on the first line, then coordinate moves ("e2e4 e7e8q") played while legal.
int fenWithMoves(const uint8_t* data, size_t size);
// A pasted game as the board reads it, loaded onto a board and written back.
int notation(const uint8_t* data, size_t size);
// chess-engine command lines; each long command is stopped right after it starts.
int engineCommands(const uint8_t* data, size_t size);
// The preference file's text form.
int preferenceFile(const uint8_t* data, size_t size);
// A server's XML answer, looked up as the consent dialog does.
int xmlDocument(const uint8_t* data, size_t size);
// The settings file of the operator's server ("#"-separated key:integer entries).
int serverSettings(const uint8_t* data, size_t size);
// The operator's settings file ("key = value" lines of server address, ids).
int operatorSettings(const uint8_t* data, size_t size);
// A preference file, then the game's difficulty and results per level read and counted from it.
int levelSettings(const uint8_t* data, size_t size);

// Aborts with `what` when `holds` is false, so the fuzzer keeps the input.
void check(bool holds, std::string_view what);

}  // namespace fuzz
