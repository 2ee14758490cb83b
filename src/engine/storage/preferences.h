#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The player's stored entries, each an integer or a text, in the player's folder. Reads come from
/// memory. All the writes of one frame are one transaction, so what is spent and what is gained
/// for it are stored together or not at all. Main thread only.
namespace plume::Prefs {

/// Opens the store now rather than at its first use. A damaged one is moved aside and a new one is
/// begun. Throws `DataError`, with a message for the player, if another copy of the game has it.
void Open();

bool Has(std::string_view key);
/// An entry of the other type reads as missing.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);
void RemoveAll();

/// Where a damaged store that was found at opening was moved; empty if there was none. The game
/// tells the player when it is set, since the entries have begun anew.
std::filesystem::path DamagedStore();

/// Whether the last commit failed, as it does on a full or read-only disk. What was stored stays
/// as it was, the entries in memory stay as they are, and each commit tries again.
bool IsFailing();

/// Commits the writes so far and waits until they are on the disk, so that they survive even a
/// power cut. Call it only where the entries are consistent. False if they could not be stored.
bool Flush();

}  // namespace plume::Prefs
