// Event document: lookups, record life cycle, settings and notification.
#include "model/VudazezDoc.h"

#include "model/Hints.h"
#include "platform/PersonInterface.h"
#include "platform/Strings.h"
#include "platform/Utf8.h"
#include "platform/ViewObserver.h"
#include "platform/WindowOpener.h"

#include <algorithm>

namespace {
NobodyThere g_nobody;
} // namespace

CVudazezDoc::CVudazezDoc(bool emitCards) : emitCards_(emitCards) {
    DeleteContents();
}

CVudazezDoc::~CVudazezDoc() = default;

IPersonInterface& CVudazezDoc::Person() const {
    return person_ ? *person_ : g_nobody;
}

void CVudazezDoc::AddObserver(IViewObserver* v) {
    if (std::find(observers_.begin(), observers_.end(), v) == observers_.end()) observers_.push_back(v);
}

void CVudazezDoc::RemoveObserver(IViewObserver* v) {
    std::erase(observers_, v);
}

void CVudazezDoc::UpdateAllViews(int hint, COrvaneObject* record) {
    // A view may close itself (and unregister) while it is told.
    const auto views = observers_;
    for (auto* v : views)
        if (std::find(observers_.begin(), observers_.end(), v) != observers_.end()) v->OnUpdate(hint, record);
}

void CVudazezDoc::OpenEditor(COrvaneObject& record) {
    if (windows_) windows_->OpenEditor(record);
}

void CVudazezDoc::Changed(int hint) {
    SetModifiedFlag();
    UpdateAllViews(hint);
}

void CVudazezDoc::ClearControlCache() {
    cacheValid_ = false;
    cachedControl_ = nullptr;
    cachedCode_.clear();
    indexValid_ = false;
    controlIndex_.clear();
}

CControl* CVudazezDoc::FindControl(std::string_view code) {
    if (cacheValid_ && cachedCode_ == code) return cachedControl_;
    // Every control list of every variation looks its codes up here: keep it off the list walk.
    if (!indexValid_) {
        controlIndex_.clear();
        for (const auto& c : controls_)
            controlIndex_.emplace(c->Code(), c.get());
        indexValid_ = true;
    }
    const std::string wanted = utf8::Trim(utf8::Prefix(code, 199));
    const auto it = wanted.empty() ? controlIndex_.end() : controlIndex_.find(wanted);
    cachedControl_ = it == controlIndex_.end() ? nullptr : it->second;
    cachedCode_ = std::string(code);
    cacheValid_ = true;
    return cachedControl_;
}

void CVudazezDoc::SortLists() {
    ClearControlCache();
    controls_.Sort();
    courses_.Sort();
    classes_.Sort();
}

template <class T>
T* CVudazezDoc::Create(RecordList<T>& list, std::string_view name, int existsMessage, int hint,
                       int* refusal) {
    if (refusal) *refusal = 0;
    const std::string trimmed = utf8::Trim(name);
    if (trimmed.empty()) return nullptr;
    auto r = std::make_unique<T>(this);
    r->SetName(trimmed);
    if (list.Find(r->GetName(false))) {
        if (refusal) *refusal = existsMessage;
        return nullptr;
    }
    T* added = list.InsertHead(std::move(r));
    ClearControlCache();
    // A new record is a change the person must not lose by closing without a prompt.
    SetModifiedFlag();
    UpdateAllViews(hint, added);
    added->Edit();
    return added;
}

CControl* CVudazezDoc::CreateControl(std::string_view code, int* refusal) {
    return Create(controls_, code, Strings::ControlExists, HintControlAdded, refusal);
}
CCourse* CVudazezDoc::CreateCourse(std::string_view name, int* refusal) {
    return Create(courses_, name, Strings::CourseExists, HintCourseAdded, refusal);
}
CClass* CVudazezDoc::CreateClass(std::string_view name, int* refusal) {
    return Create(classes_, name, Strings::ClassExists, HintClassAdded, refusal);
}

template <class T>
T* CVudazezDoc::Paste(RecordList<T>& list, std::unique_ptr<T> r, NameRequest what, int hint) {
    if (!r) return nullptr;
    // An empty name would be lost on the next load, so it is asked again like a taken one.
    while (utf8::Trim(r->GetName(false)).empty() || list.Find(r->GetName(false))) {
        auto renamed = Person().AskName(what, r->GetName(false));
        if (!renamed) return nullptr; // discarded
        r->SetName(*renamed);
    }
    T* added = list.InsertHead(std::move(r));
    ClearControlCache();
    SetModifiedFlag();
    UpdateAllViews(hint, added);
    return added;
}

CControl* CVudazezDoc::PasteControl(std::unique_ptr<CControl> r) {
    return Paste(controls_, std::move(r), NameRequest::PasteControl, HintControlAdded);
}
CCourse* CVudazezDoc::PasteCourse(std::unique_ptr<CCourse> r) {
    return Paste(courses_, std::move(r), NameRequest::PasteCourse, HintCourseAdded);
}
CClass* CVudazezDoc::PasteClass(std::unique_ptr<CClass> r) {
    return Paste(classes_, std::move(r), NameRequest::PasteClass, HintClassAdded);
}

template <class T>
bool CVudazezDoc::Remove(RecordList<T>& list, T& r, bool confirm, int questionId, int hint) {
    if (confirm && !Person().AskYesNo(Strings::Format(questionId, {r.GetName(false)}))) return false;
    if (windows_) windows_->CloseEditors(r);
    auto owned = list.Remove(&r);
    if (!owned) return false;
    ClearControlCache();
    UpdateAllViews(hint, owned.get());
    SetModifiedFlag();
    return true; // the record is destroyed here
}

bool CVudazezDoc::DeleteRecord(CControl& r, bool confirm) {
    return Remove(controls_, r, confirm, Strings::DeleteControlQuestion, HintControlDeleted);
}
bool CVudazezDoc::DeleteRecord(CCourse& r, bool confirm) {
    return Remove(courses_, r, confirm, Strings::DeleteCourseQuestion, HintCourseDeleted);
}
bool CVudazezDoc::DeleteRecord(CClass& r, bool confirm) {
    return Remove(classes_, r, confirm, Strings::DeleteClassQuestion, HintClassDeleted);
}

std::optional<std::string> CVudazezDoc::SubstituteControlCode(const CControl& control,
                                                              std::string_view newCode) {
    const std::string code = utf8::Trim(newCode);
    if (code.empty()) return std::nullopt;
    if (FindControl(code)) {
        Person().ShowStop(Strings::text(Strings::SubstituteExists));
        return std::nullopt;
    }
    const auto uses = [&code](const CCourse& c) {
        if (c.start == code || c.finish == code) return true;
        for (const auto& e : c.entries)
            for (const auto& b : e.codes)
                if (b == code) return true;
        return false;
    };
    for (const auto& c : courses_) {
        if (uses(*c)) {
            if (!Person().AskYesNo(Strings::text(Strings::SubstituteInUse))) return std::nullopt;
            break;
        }
    }
    // An empty old code would turn every empty branch into the new code.
    const std::string oldCode = control.Code();
    if (!oldCode.empty()) {
        bool changed = false;
        const auto replace = [&](std::string& s) {
            if (s == oldCode) {
                s = code;
                changed = true;
            }
        };
        for (const auto& c : courses_) {
            replace(c->start);
            replace(c->finish);
            for (auto& e : c->entries)
                for (auto& b : e.codes)
                    replace(b);
        }
        if (changed) Changed(HintRefresh);
    }
    ClearControlCache();
    return code;
}

CControl* CVudazezDoc::AddLoadedControl(std::unique_ptr<CControl> r) {
    ClearControlCache();
    return controls_.Append(std::move(r));
}
CCourse* CVudazezDoc::AddLoadedCourse(std::unique_ptr<CCourse> r) {
    return courses_.Append(std::move(r));
}
CClass* CVudazezDoc::AddLoadedClass(std::unique_ptr<CClass> r) {
    return classes_.Append(std::move(r));
}

void CVudazezDoc::SetName(const std::string& name) {
    name_ = name;
    Changed();
}

void CVudazezDoc::SetMapScale(std::int32_t scale) {
    mapScale_ = scale;
    Changed();
}

void CVudazezDoc::SetEventDescription(const std::string& name, std::int32_t mapScale) {
    name_ = name;
    mapScale_ = mapScale;
    Changed();
}

void CVudazezDoc::SetPageOrigin(Point p) {
    if (p == pageOrigin_) return;
    pageOrigin_ = p;
    Changed();
}

void CVudazezDoc::SetMapLink(std::uint8_t kind, const std::string& file, std::int32_t resX, std::int32_t resY,
                             const Rect& bounds) {
    MapLink next = map_;
    next.kind = kind;
    next.fileName = file;
    next.resolutionX = resX;
    next.resolutionY = resY;
    next.bounds = bounds;
    if (next == map_) return;
    map_ = next;
    Changed();
}

void CVudazezDoc::SetMapTopLeft(Point p) {
    if (p == map_.topLeft) return;
    map_.topLeft = p;
    Changed();
}

void CVudazezDoc::SetCardOption(std::uint8_t v) {
    cardOption_ = v;
    Changed();
}

void CVudazezDoc::SetCardDimensions(const CCardDimensions& d) {
    card_ = d;
    Changed();
}

void CVudazezDoc::SetLayoutEditorSetting(std::int32_t v) {
    layoutEditorSetting_ = v;
    Changed();
}

void CVudazezDoc::SetDescriptionsWhenPrinting(std::int32_t v) {
    descriptionsWhenPrinting_ = v;
    Changed();
}

void CVudazezDoc::SetPrintMap(std::int32_t v) {
    printMap_ = v;
    Changed();
}

void CVudazezDoc::SetDescriptionsWhenPlotting(std::int32_t v) {
    descriptionsWhenPlotting_ = v;
    Changed();
}

void CVudazezDoc::SetDescriptionsOrigin(Point p) {
    if (p == descriptionsOrigin_) return;
    descriptionsOrigin_ = p;
    Changed();
}

void CVudazezDoc::SetDescriptionsBoxWidth(std::int32_t mm) {
    if (mm == descriptionsBoxWidth_) return;
    descriptionsBoxWidth_ = mm;
    Changed();
}

void CVudazezDoc::SetDescriptionSettings(bool whenPrinting, bool whenPlotting, Point origin,
                                         std::int32_t boxWidth) {
    descriptionsWhenPrinting_ = whenPrinting ? 1 : 0;
    descriptionsWhenPlotting_ = whenPlotting ? 1 : 0;
    descriptionsOrigin_ = origin;
    descriptionsBoxWidth_ = boxWidth;
    SetModifiedFlag();
    UpdateAllViews(HintDescriptionSettings);
}

void CVudazezDoc::SetPlotAlignment(std::int32_t v) {
    plotAlignment_ = v;
    Changed();
}

void CVudazezDoc::SetPlotPoint(Point p) {
    plotPoint_ = p;
    Changed();
}

void CVudazezDoc::SetPlotTransform(const PlotTransform& t) {
    plotTransform_ = t;
    Changed();
}

void CVudazezDoc::RemoveInvalidMapObjects() {
    for (std::size_t i = outOfBounds_.size(); i-- > 0;)
        if (!outOfBounds_[i].IsValid())
            outOfBounds_.erase(outOfBounds_.begin() + static_cast<std::ptrdiff_t>(i));
    for (std::size_t i = legs_.size(); i-- > 0;)
        if (!legs_[i].IsValid()) legs_.erase(legs_.begin() + static_cast<std::ptrdiff_t>(i));
}

void CVudazezDoc::DeleteContents() {
    controls_.Clear();
    courses_.Clear();
    classes_.Clear();
    ClearControlCache();
    name_ = Strings::text(Strings::NewEventName);
    mapScale_ = 15000;
    pageOrigin_ = {};
    map_ = MapLink{};
    cardOption_ = 0;
    card_ = CCardDimensions::NewEventLayout(emitCards_);
    layoutEditorSetting_ = 0;
    descriptionsWhenPrinting_ = 1;
    printMap_ = 1;
    descriptionsWhenPlotting_ = 0;
    descriptionsOrigin_ = {};
    descriptionsBoxWidth_ = 7;
    plotAlignment_ = 1;
    plotPoint_ = {};
    plotTransform_ = PlotTransform{};
    registrationMarks_.clear();
    firstAidPoints_.clear();
    refreshmentPoints_.clear();
    crossingPoints_.clear();
    outOfBounds_.clear();
    legs_.clear();
    fileVersion_ = kCurrentVersion;
    modified_ = false;
}
