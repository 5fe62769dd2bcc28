// The consistency check: each record's own check, the check run and the check before printing.
#include "model/ConsistencyCheck.h"

#include "model/EventDocument.h"
#include "platform/Strings.h"

#include <algorithm>

namespace {

std::string Letter(char base, int offset) {
    return std::string(1, static_cast<char>(base + offset));
}

template <class T> void CheckAll(const RecordList<T>& list, Text heading, CheckResult& result) {
    result.lines.push_back({Strings::text(heading), nullptr});
    for (const auto& r : list) {
        std::string error = r->CheckConsistency();
        if (error.empty()) continue;
        result.allWell = false;
        result.lines.push_back({std::move(error), r.get()});
    }
}

} // namespace

std::string CControl::CheckConsistency() const {
    const ISymbolLookup* symbols = GetDocument() ? GetDocument()->Symbols() : nullptr;
    if (!symbols) return {};
    for (int c = kColumnC; c <= kColumnH; ++c) {
        const DescriptionColumn& column = columns[c];
        std::string codes[2];
        if (column.kind == DescriptionColumn::OneSymbol || column.kind == DescriptionColumn::TwoSymbols)
            codes[0] = column.first;
        if (column.kind == DescriptionColumn::TwoSymbols) codes[1] = column.second;
        for (const std::string& code : codes)
            if (!code.empty() && !symbols->Contains(code))
                return Strings::Format(Text::SymbolMissing, {Code(), Letter('A', c), code});
    }
    return {};
}

std::string CCourse::CheckConsistency() const {
    EventDocument& doc = *GetDocument();
    if (start.empty()) return Strings::Format(Text::StartMissing, {name_});
    const CControl* s = doc.FindControl(start);
    if (!s) return Strings::Format(Text::StartDoesNotExist, {name_, start});
    if (!s->IsStart()) return Strings::Format(Text::StartNotUsable, {name_, start});
    if (finish.empty()) return Strings::Format(Text::FinishMissing, {name_});
    const CControl* f = doc.FindControl(finish);
    if (!f) return Strings::Format(Text::FinishDoesNotExist, {name_, finish});
    if (!f->IsFinish()) return Strings::Format(Text::FinishNotUsable, {name_, finish});

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CourseEntry& e = entries[i];
        const std::string number = std::to_string(i + 1);
        if (!e.IsBranched()) {
            const std::string& code = e.codes[0];
            if (code.empty()) return Strings::Format(Text::ControlEmpty, {name_, number});
            const CControl* c = doc.FindControl(code);
            if (!c) return Strings::Format(Text::ControlDoesNotExist, {name_, number, code});
            if (c->IsFinish()) return Strings::Format(Text::ControlNotUsable, {name_, number, code});
            continue;
        }
        // Only the branches of the entry's fork group are run; the others may hold leftovers.
        const int branches = std::clamp<int>(e.groupSize, 1, 4);
        bool anyBranch = false;
        for (int b = 0; b < branches; ++b) {
            const std::string& code = e.codes[b];
            if (code.empty()) continue;
            anyBranch = true;
            const CControl* c = doc.FindControl(code);
            if (!c) return Strings::Format(Text::BranchDoesNotExist, {name_, number, Letter('A', b), code});
            if (c->IsFinish())
                return Strings::Format(Text::BranchNotUsable, {name_, number, Letter('A', b), code});
        }
        if (!anyBranch) return Strings::Format(Text::ControlEmpty, {name_, number});
    }
    return {};
}

std::string CClass::CheckConsistency() const {
    if (GetCourse()) return {};
    return Strings::Format(Text::CourseDoesNotExist, {name_, course});
}

CheckResult RunCheck(const EventDocument& doc, bool checkClasses) {
    CheckResult result;
    CheckAll(doc.Controls(), Text::CheckingControls, result);
    CheckAll(doc.Courses(), Text::CheckingCourses, result);
    if (checkClasses) CheckAll(doc.Classes(), Text::CheckingClasses, result);
    return result;
}

bool EventDocument::CheckBeforePrinting(bool checkClasses) {
    if (!checkWindow_) return RunCheck(*this, checkClasses).allWell;
    if (!checkWindow_->OpenAndRun(checkClasses)) {
        // The window stays open so that the person can double-click the lines.
        Person().ShowStop(Strings::text(Text::CheckFoundErrors));
        return false;
    }
    checkWindow_->Close();
    return true;
}
