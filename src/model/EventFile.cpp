// The event file: header, event data and settings, map objects, then the three record lists.
// Writes the current version; reads every older one, converting old units on the way.
#include "model/EventDocument.h"

#include "platform/Archive.h"
#include "platform/FileError.h"
#include "platform/FileIO.h"
#include "platform/Strings.h"

#include <limits>

namespace {

constexpr std::uint32_t kMagic = 0xFAFA;

// Old files kept whole millimetres.
Point Times10(Point p) {
    p.x = static_cast<std::int32_t>(static_cast<std::uint32_t>(p.x) * 10u);
    p.y = static_cast<std::int32_t>(static_cast<std::uint32_t>(p.y) * 10u);
    return p;
}

[[noreturn]] void NotAnEventFile() {
    throw FileError::BadFormat(Text::NotThisKindOfFile);
}

// Returns the version and leaves the reader where the event data starts.
int ReadHeader(ArchiveReader& ar, IPersonInterface& person) {
    if (ar.Remaining() < 4) NotAnEventFile();
    const bool magic = ar.U32() == kMagic;
    if (!magic) ar.Seek(0);
    if (ar.Remaining() < 4) NotAnEventFile();
    const std::uint32_t v = ar.U32();
    ar.Seek(0);
    if (v < 600) return static_cast<int>(v); // no header: read from the first byte
    if (!magic && v > 6106) NotAnEventFile();
    if (magic) ar.Skip(4);
    ar.Skip(4);
    if (v > static_cast<std::uint32_t>(EventDocument::kCurrentVersion)) {
        // The message says why; the error only ends the load.
        person.ShowStop(Strings::Format(Text::NewerVersion, {std::to_string(v)}));
        throw FileError::Of(FileErrorKind::Format);
    }
    return static_cast<int>(v);
}

template <class T>
void ReadList(ArchiveReader& ar, int version, EventDocument& doc,
              T* (EventDocument::*add)(std::unique_ptr<T>)) {
    const std::size_t n = ar.CheckCount(ar.U16(), 1);
    for (std::size_t i = 0; i < n; ++i) {
        auto r = std::make_unique<T>(&doc);
        r->Serialize(ar, version);
        if (!r->GetName(false).empty()) (doc.*add)(std::move(r));
    }
}

template <class List> void WriteList(ArchiveWriter& ar, const List& list) {
    ArchiveWriter::WithinLimit(list.size(), 0xFFFF);
    ar.U16(static_cast<std::uint16_t>(list.size()));
    for (const auto& r : list)
        r->Serialize(ar);
}

void WritePlotTransform(ArchiveWriter& ar, const PlotTransform& t) {
    ar.WritePoint(t.origin);
    ar.U64(std::bit_cast<std::uint64_t>(t.c));
    ar.U64(std::bit_cast<std::uint64_t>(t.s));
    ar.I32(t.active);
}

PlotTransform ReadPlotTransform(ArchiveReader& ar) {
    PlotTransform t;
    t.origin = ar.ReadPoint();
    t.c = std::bit_cast<double>(ar.U64());
    t.s = std::bit_cast<double>(ar.U64());
    t.active = ar.I32();
    return t;
}

} // namespace

void EventDocument::Load(const std::vector<std::uint8_t>& bytes) {
    DeleteContents();
    try {
        ArchiveReader ar(bytes);
        const int v = ReadHeader(ar, Person());
        fileVersion_ = v;

        name_ = ar.String();
        mapScale_ = ar.I32();
        if (v >= 600) {
            pageOrigin_ = ar.ReadPoint();
            if (v < 608) pageOrigin_ = Times10(pageOrigin_);
            map_.resolutionX = ar.I32();
            map_.resolutionY = ar.I32();
        }
        if (v >= 614) {
            map_.kind = ar.U8();
            map_.fileName = ar.String();
            map_.topLeft = ar.ReadPoint();
        }
        if (v >= 619) map_.bounds = ar.ReadRect();
        if (v >= 626) cardOption_ = ar.U8();
        if (v >= 600) card_.Serialize(ar, v);
        if (v >= 626) layoutEditorSetting_ = ar.I32();
        if (v >= 601) descriptionsWhenPrinting_ = ar.I32();
        if (v >= 6103) {
            printMap_ = ar.I32();
            descriptionsWhenPlotting_ = ar.I32();
        }
        if (v >= 601) {
            descriptionsOrigin_ = ar.ReadPoint();
            if (v == 601) ar.Skip(8);
        }
        if (v >= 603) descriptionsBoxWidth_ = ar.I32();
        if (v >= 606) ar.Skip(8); // reserved
        if (v >= 625) {
            plotAlignment_ = ar.I32();
            plotPoint_ = ar.ReadPoint();
            plotTransform_ = ReadPlotTransform(ar);
        }
        if (v >= 601) {
            registrationMarks_.resize(ar.CountI32(12));
            for (auto& m : registrationMarks_) {
                m.at = ar.ReadPoint();
                if (v < 608) m.at = Times10(m.at);
                m.visible = ar.I32();
            }
        }
        if (v >= 6106) {
            firstAidPoints_.resize(ar.CountI32(8));
            for (auto& p : firstAidPoints_)
                p.at = ar.ReadPoint();
        }
        if (v >= 607) {
            refreshmentPoints_.resize(ar.CountI32(8));
            for (auto& p : refreshmentPoints_) {
                p.at = ar.ReadPoint();
                if (v < 608) p.at = Times10(p.at);
            }
        }
        if (v >= 601) {
            crossingPoints_.resize(ar.CountI32(v >= 610 ? 12 : 8));
            for (auto& c : crossingPoints_) {
                c.at = ar.ReadPoint();
                if (v < 608) c.at = Times10(c.at);
                c.direction = v >= 610 ? ar.I32() : 1;
            }
        }
        // Areas and legs are built as they are read: each takes far more memory than file.
        if (v >= 609) {
            const std::size_t n = ar.WithinLimit(ar.CountI32(v >= 620 ? 10 : 2), kMaxListLength);
            for (std::size_t i = 0; i < n; ++i) {
                OutOfBoundsArea& a = outOfBounds_.emplace_back();
                a.vertices.resize(ar.Count(8));
                for (auto& p : a.vertices)
                    p = ar.ReadPoint();
                if (v >= 620) {
                    a.boundary = ar.I32();
                    a.dangerous = ar.I32();
                }
            }
        }
        if (v >= 611) {
            const std::size_t n = ar.WithinLimit(ar.CountI32(4), kMaxListLength);
            for (std::size_t i = 0; i < n; ++i) {
                LegRecord& leg = legs_.emplace_back();
                leg.from = ar.String();
                leg.to = ar.String();
                leg.points.resize(ar.Count(12));
                for (auto& p : leg.points) {
                    p.at = ar.ReadPoint();
                    p.kind = ar.I32();
                }
            }
        }
        ReadList<CControl>(ar, v, *this, &EventDocument::AddLoadedControl);
        ReadList<CCourse>(ar, v, *this, &EventDocument::AddLoadedCourse);
        ReadList<CClass>(ar, v, *this, &EventDocument::AddLoadedClass);
        SortLists();
        ClearControlCache();
        undo_.Clear();
    } catch (...) {
        DeleteContents();
        throw;
    }
}

void EventDocument::LoadFile(const std::string& path) {
    try {
        Load(ReadWholeFile(path));
    } catch (const FileError& e) {
        throw e.InFile(path);
    } catch (const std::bad_alloc&) {
        DeleteContents();
        throw FileError::NoMemory(path);
    }
}

std::vector<std::uint8_t> EventDocument::Save() {
    RemoveInvalidMapObjects();
    ArchiveWriter ar;
    ar.U32(kMagic);
    ar.U32(kCurrentVersion);
    ar.String(name_);
    ar.I32(mapScale_);
    ar.WritePoint(pageOrigin_);
    ar.I32(map_.resolutionX);
    ar.I32(map_.resolutionY);
    ar.U8(map_.kind);
    ar.String(map_.fileName);
    ar.WritePoint(map_.topLeft);
    ar.WriteRect(map_.bounds);
    ar.U8(cardOption_);
    card_.Serialize(ar);
    ar.I32(layoutEditorSetting_);
    ar.I32(descriptionsWhenPrinting_);
    ar.I32(printMap_);
    ar.I32(descriptionsWhenPlotting_);
    ar.WritePoint(descriptionsOrigin_);
    ar.I32(descriptionsBoxWidth_);
    ar.U32(0);
    ar.U32(0);
    ar.I32(plotAlignment_);
    ar.WritePoint(plotPoint_);
    WritePlotTransform(ar, plotTransform_);

    const auto count = [](std::size_t n) {
        ArchiveWriter::WithinLimit(n, static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));
        return static_cast<std::int32_t>(n);
    };
    ar.I32(count(registrationMarks_.size()));
    for (const auto& m : registrationMarks_) {
        ar.WritePoint(m.at);
        ar.I32(m.visible);
    }
    ar.I32(count(firstAidPoints_.size()));
    for (const auto& p : firstAidPoints_)
        ar.WritePoint(p.at);
    ar.I32(count(refreshmentPoints_.size()));
    for (const auto& p : refreshmentPoints_)
        ar.WritePoint(p.at);
    ar.I32(count(crossingPoints_.size()));
    for (const auto& c : crossingPoints_) {
        ar.WritePoint(c.at);
        ar.I32(c.direction);
    }
    ArchiveWriter::WithinLimit(outOfBounds_.size(), kMaxListLength);
    ArchiveWriter::WithinLimit(legs_.size(), kMaxListLength);
    ar.I32(count(outOfBounds_.size()));
    for (const auto& a : outOfBounds_) {
        ar.Count(a.vertices.size());
        for (const auto& p : a.vertices)
            ar.WritePoint(p);
        ar.I32(a.boundary);
        ar.I32(a.dangerous);
    }
    ar.I32(count(legs_.size()));
    for (const auto& leg : legs_) {
        ar.String(leg.from);
        ar.String(leg.to);
        ar.Count(leg.points.size());
        for (const auto& p : leg.points) {
            ar.WritePoint(p.at);
            ar.I32(p.kind);
        }
    }
    WriteList(ar, controls_);
    WriteList(ar, courses_);
    WriteList(ar, classes_);
    return ar.Take();
}

void EventDocument::SaveFile(const std::string& path) {
    try {
        WriteFileAtomically(path, Save());
    } catch (const FileError& e) {
        throw e.InFile(path);
    } catch (const std::bad_alloc&) {
        throw FileError::NoMemory(path);
    }
    fileVersion_ = kCurrentVersion;
    SetModifiedFlag(false);
}
