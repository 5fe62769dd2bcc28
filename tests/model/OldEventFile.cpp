// Byte-for-byte writer of old event file versions, written from the version gates.
#include "OldEventFile.h"

#include "platform/Archive.h"

#include <bit>
#include <string>

namespace {

struct Rec {
    std::string code;
    Point pos;
    int type;
};

void Column(ArchiveWriter& w, int kind, const std::string& a, const std::string& b = {}) {
    w.U8(static_cast<std::uint8_t>(kind));
    w.String(a);
    w.String(b);
}

void Control(ArchiveWriter& w, int v, const Rec& r, bool ownPunch) {
    w.String(r.code);
    w.WritePoint(r.pos);
    w.U16(static_cast<std::uint16_t>(r.type));
    w.U16(7); // marked
    if (v >= 612) w.U32(0x00F);
    if (v >= 620) {
        w.WritePoint({3, 4});
        w.String("txt");
    }
    Column(w, 0, "", "");          // placeholder
    Column(w, 1, "1.1");           // C
    Column(w, 0x12, "2.1", "2.2"); // D: two symbols, diagonal
    Column(w, 3, "5 m");           // E
    Column(w, 4, "2", "3");        // F
    Column(w, 0, "");              // G
    Column(w, 0, "");              // H
    w.U8(ownPunch ? 0 : 1);
    if (ownPunch) {
        w.U8(3);
        w.U8(0x11);
        w.U8(0x22);
        w.U8(0x33);
    }
    if (v >= 625 && v < 6101) {
        w.U8(0);
        w.String("77x");
    } else if (v >= 6101) {
        w.U8(0);
        w.I32(77);
    }
}

void Course(ArchiveWriter& w, int v, const std::string& name) {
    w.String(name);
    w.String("4.5");
    w.U8(0);
    w.String("120 m");
    if (v >= 604) w.I32(1);
    w.String("S1");
    w.String("F");
    w.Count(2);
    // A fork between 31 and F, then an entry with four empty codes.
    w.I32(1);
    for (const char* c : {"31", "F", "", ""})
        w.String(c);
    if (v >= 613)
        for (int i = 0; i < 4; ++i)
            w.WritePoint({i, -i});
    w.I32(0);
    for (int i = 0; i < 4; ++i)
        w.String("");
    if (v >= 613)
        for (int i = 0; i < 4; ++i)
            w.WritePoint({0, 0});
}

} // namespace

std::vector<std::uint8_t> OldEventFile(int v, const OldFileOptions& o) {
    ArchiveWriter w;
    if (o.header) {
        if (o.magic) w.U32(0xFAFA);
        w.U32(static_cast<std::uint32_t>(v));
    }
    w.String(o.name);
    w.I32(o.mapScale);
    if (v >= 600) {
        w.WritePoint({12, 34});
        w.I32(3000);
        w.I32(3100);
    }
    if (v >= 614) {
        w.U8(1);
        w.String("map.bmp");
        w.WritePoint({5, 6});
    }
    if (v >= 619) w.WriteRect({1, 2, 3, 4});
    if (v >= 626) w.U8(1);
    if (v >= 600) {
        if (v >= 6102) {
            w.U8(1);
            w.U8(170);
            w.U8(180);
        }
        w.I32(11);
        w.I32(4);
        w.Count(2);
        w.I32(0);
        w.I32(0);
        w.I32(1);
        w.I32(0);
    }
    if (v >= 626) w.I32(3);
    if (v >= 601) w.I32(0);
    if (v >= 6103) {
        w.I32(0);
        w.I32(1);
    }
    if (v >= 601) {
        w.WritePoint({7, 8});
        if (v == 601) w.U64(0x0102030405060708ull);
    }
    if (v >= 603) w.I32(9);
    if (v >= 606) {
        w.U32(o.reserved);
        w.U32(o.reserved);
    }
    if (v >= 625) {
        w.I32(2);
        w.WritePoint({10, 11});
        w.WritePoint({1, 1});
        w.U64(std::bit_cast<std::uint64_t>(0.5));
        w.U64(std::bit_cast<std::uint64_t>(0.25));
        w.I32(1);
    }
    if (v >= 601) {
        w.I32(1);
        w.WritePoint({20, 21});
        w.I32(0);
    }
    if (v >= 6106) {
        w.I32(1);
        w.WritePoint({22, 23});
    }
    if (v >= 607) {
        w.I32(1);
        w.WritePoint({24, 25});
    }
    if (v >= 601) {
        w.I32(1);
        w.WritePoint({26, 27});
        if (v >= 610) w.I32(45);
    }
    if (v >= 609) {
        w.I32(1);
        w.Count(3);
        w.WritePoint({0, 0});
        w.WritePoint({10, 0});
        w.WritePoint({10, 10});
        if (v >= 620) {
            w.I32(1);
            w.I32(1);
        }
    }
    if (v >= 611) {
        w.I32(1);
        w.String("31");
        w.String("F");
        w.Count(2);
        w.WritePoint({100, 200});
        w.I32(0);
        w.WritePoint({300, 400});
        w.I32(1);
    }
    // Controls: sorted order is " 31", " F", " S1" (the empty code is dropped on load).
    const Rec f{"F", {1000, 1100}, o.oddities ? 2 : 9};
    const Rec c31{"31", {100, 200}, 0};
    const Rec s1{"S1", {1, 2}, 1};
    const Rec empty{"", {5, 5}, 0};
    w.U16(o.oddities ? 4 : 3);
    if (o.sorted) {
        Control(w, v, c31, true);
        Control(w, v, f, false);
        Control(w, v, s1, false);
    } else {
        Control(w, v, s1, false);
        Control(w, v, c31, true);
        Control(w, v, f, false);
    }
    if (o.oddities) Control(w, v, empty, false);
    w.U16(2);
    Course(w, v, o.sorted ? "A" : "B");
    Course(w, v, o.sorted ? "B" : "A");
    w.U16(1);
    w.String("H21");
    w.String("A");
    w.I32(12);
    if (v >= 604) w.I32(1);
    return w.Take();
}
