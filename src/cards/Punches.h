// Predefined punches and their file "PUNCHES.DAT", EMIT codes and their backup pins, and the
// pattern a control is punched with.
#pragma once

#include "model/PunchPattern.h"
#include "platform/FileError.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CControl;
struct DataDirectories;

// 31 to 176 without 66, 68, 86, 89, 98 and 99.
bool IsValidEmitCode(int code);
// The one backup pin of a valid code (0 to 149); -1 for any other code.
int EmitBackupPosition(int code);
// The backup pattern (EMIT size) of a code typed as text, read as "%d" reads it: empty when the
// text holds no valid code.
PunchPattern EmitBackupPattern(std::string_view text);
// Every valid code, ascending: the choices of the control editor.
std::vector<int> ValidEmitCodes();

// A punch the planner keeps on file for a control code.
struct CStandardPunch {
    std::string code;
    PunchPattern pattern; // conventional

    friend bool operator==(const CStandardPunch&, const CStandardPunch&) = default;
};

// The predefined punches in the order the planner arranged them.
class PredefinedPunches {
public:
    static constexpr const char* kFileName = "PUNCHES.DAT";
    // A punch takes many times its stored size in memory; no set comes near this.
    static constexpr std::size_t kMaxPunches = 0xFFFF;

    const std::vector<CStandardPunch>& Punches() const { return punches_; }
    std::size_t size() const { return punches_.size(); }
    bool empty() const { return punches_.empty(); }

    void Add(CStandardPunch punch) { punches_.push_back(std::move(punch)); }
    // The list of the settings page, in its order.
    void Assign(std::vector<CStandardPunch> punches) { punches_ = std::move(punches); }
    void Clear() { punches_.clear(); }
    // The first punch with exactly this code, or none.
    const CStandardPunch* Find(std::string_view code) const;

    // Replaces the set with the file's punches. Throws FileError(Format) on a file that is short
    // or malformed or holds more than kMaxPunches, and then leaves the set empty.
    void Load(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> Save() const;

private:
    std::vector<CStandardPunch> punches_;
};

// Loading leaves the set empty when the file is missing or unreadable; saving writes the whole
// set atomically. A failure carries the framework's message with the file and the reason; a
// missing file is marked, since beside the program that only means no punches were kept yet.
DataFileResult LoadPunches(PredefinedPunches& punches, const DataDirectories& dirs);
DataFileResult LoadPunchesFile(PredefinedPunches& punches, const std::string& path);
DataFileResult SavePunches(const PredefinedPunches& punches, const DataDirectories& dirs);
DataFileResult SavePunchesFile(const PredefinedPunches& punches, const std::string& path);

// Why a listing of the set shows no punch, in the person's language: the file holds none or
// could not be read, or there is no file, and then where PUNCHES.DAT is looked for, one folder a
// line in the order they are tried. Empty when the set has punches.
std::string EmptyPunchesNote(const PredefinedPunches& punches, const DataDirectories& dirs);
// The same for a punch file the person named.
std::string EmptyPunchesNote(const PredefinedPunches& punches, const std::string& path);

// The control's own pattern, or, when it uses the predefined set, the pattern of the first
// predefined punch with exactly its code (an empty conventional pattern when there is none).
PunchPattern ControlPattern(const CControl& control, const PredefinedPunches& punches);
