// Event document: lookups, record life cycle, settings and notification.
#include "model/VudazezDoc.h"

#include "model/EventCommands.h"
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

void CVudazezDoc::Execute(std::unique_ptr<EventCommand> change) {
    if (!change) return;
    change->Apply(*this);
    if (step_)
        step_->Add(std::move(change));
    else
        undo_.Push(std::move(change));
}

void CVudazezDoc::BeginStep(std::string name) {
    if (stepDepth_++ == 0) step_ = std::make_unique<CommandGroup>(std::move(name));
}

void CVudazezDoc::EndStep() {
    if (stepDepth_ == 0 || --stepDepth_ > 0) return;
    if (auto step = CommandGroup::Finish(std::move(step_))) undo_.Push(std::move(step));
}

bool CVudazezDoc::Undo() {
    return stepDepth_ == 0 && undo_.Undo(*this);
}

bool CVudazezDoc::Redo() {
    return stepDepth_ == 0 && undo_.Redo(*this);
}

namespace {
template <class T> struct Kind;
template <> struct Kind<CControl> {
    static constexpr int added = HintControlAdded, deleted = HintControlDeleted;
};
template <> struct Kind<CCourse> {
    static constexpr int added = HintCourseAdded, deleted = HintCourseDeleted;
};
template <> struct Kind<CClass> {
    static constexpr int added = HintClassAdded, deleted = HintClassDeleted;
};

std::string Named(int nameId, const std::string& record) {
    return Strings::Format(nameId, {record});
}
} // namespace

template <> RecordList<CControl>& CVudazezDoc::ListOf<CControl>() { return controls_; }
template <> RecordList<CCourse>& CVudazezDoc::ListOf<CCourse>() { return courses_; }
template <> RecordList<CClass>& CVudazezDoc::ListOf<CClass>() { return classes_; }

template <class T> void CVudazezDoc::PutRecord(std::size_t index, std::unique_ptr<T> r) {
    T* added = ListOf<T>().InsertAt(index, std::move(r));
    ClearControlCache();
    UpdateAllViews(Kind<T>::added, added);
}

template <class T> std::unique_ptr<T> CVudazezDoc::TakeRecord(T& r, bool closeEditors) {
    auto owned = ListOf<T>().Remove(&r);
    ClearControlCache();
    UpdateAllViews(Kind<T>::deleted, &r);
    // Editors have let go of the record when told; now their windows go.
    if (closeEditors && windows_) windows_->CloseEditors(r);
    return owned;
}

template <class T> void CVudazezDoc::RecordChanged(T& r) {
    ClearControlCache();
    UpdateAllViews(HintRecordChanged, &r);
}

template void CVudazezDoc::PutRecord(std::size_t, std::unique_ptr<CControl>);
template void CVudazezDoc::PutRecord(std::size_t, std::unique_ptr<CCourse>);
template void CVudazezDoc::PutRecord(std::size_t, std::unique_ptr<CClass>);
template std::unique_ptr<CControl> CVudazezDoc::TakeRecord(CControl&, bool);
template std::unique_ptr<CCourse> CVudazezDoc::TakeRecord(CCourse&, bool);
template std::unique_ptr<CClass> CVudazezDoc::TakeRecord(CClass&, bool);
template void CVudazezDoc::RecordChanged(CControl&);
template void CVudazezDoc::RecordChanged(CCourse&);
template void CVudazezDoc::RecordChanged(CClass&);

template <class M> void CVudazezDoc::SetField(int nameId, M CVudazezDoc::*field, M value, int hint) {
    Execute(std::make_unique<FieldChange<M>>(Strings::text(nameId), field, std::move(value), hint));
}

void CVudazezDoc::StoreRecord(CControl& r, const CControl& contents) {
    Execute(std::make_unique<RecordContents<CControl>>(Named(62409, r.GetName(false)), r, contents));
}
void CVudazezDoc::StoreRecord(CCourse& r, const CCourse& contents) {
    Execute(std::make_unique<RecordContents<CCourse>>(Named(62410, r.GetName(false)), r, contents));
}
void CVudazezDoc::StoreRecord(CClass& r, const CClass& contents) {
    Execute(std::make_unique<RecordContents<CClass>>(Named(62411, r.GetName(false)), r, contents));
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
T* CVudazezDoc::Create(std::string_view name, int existsMessage, int nameId, int* refusal) {
    if (refusal) *refusal = 0;
    const std::string trimmed = utf8::Trim(name);
    if (trimmed.empty()) return nullptr;
    auto r = std::make_unique<T>(this);
    r->SetName(trimmed);
    if (ListOf<T>().Find(r->GetName(false))) {
        if (refusal) *refusal = existsMessage;
        return nullptr;
    }
    // A new record is a change the person must not lose by closing without a prompt.
    T* added = r.get();
    Execute(RecordPresence<T>::Insert(Named(nameId, added->GetName(false)), std::move(r), 0));
    added->Edit();
    return added;
}

CControl* CVudazezDoc::CreateControl(std::string_view code, int* refusal) {
    return Create<CControl>(code, Strings::ControlExists, 62400, refusal);
}
CCourse* CVudazezDoc::CreateCourse(std::string_view name, int* refusal) {
    return Create<CCourse>(name, Strings::CourseExists, 62401, refusal);
}
CClass* CVudazezDoc::CreateClass(std::string_view name, int* refusal) {
    return Create<CClass>(name, Strings::ClassExists, 62402, refusal);
}

template <class T>
T* CVudazezDoc::Paste(std::unique_ptr<T> r, NameRequest what, int nameId) {
    if (!r) return nullptr;
    // An empty name would be lost on the next load, so it is asked again like a taken one.
    while (utf8::Trim(r->GetName(false)).empty() || ListOf<T>().Find(r->GetName(false))) {
        auto renamed = Person().AskName(what, r->GetName(false));
        if (!renamed) return nullptr; // discarded
        r->SetName(*renamed);
    }
    T* added = r.get();
    Execute(RecordPresence<T>::Insert(Named(nameId, added->GetName(false)), std::move(r), 0));
    return added;
}

CControl* CVudazezDoc::PasteControl(std::unique_ptr<CControl> r) {
    return Paste(std::move(r), NameRequest::PasteControl, 62403);
}
CCourse* CVudazezDoc::PasteCourse(std::unique_ptr<CCourse> r) {
    return Paste(std::move(r), NameRequest::PasteCourse, 62404);
}
CClass* CVudazezDoc::PasteClass(std::unique_ptr<CClass> r) {
    return Paste(std::move(r), NameRequest::PasteClass, 62405);
}

template <class T> bool CVudazezDoc::Remove(T& r, bool confirm, int questionId, int nameId) {
    if (confirm && !Person().AskYesNo(Strings::Format(questionId, {r.GetName(false)}))) return false;
    // Edits still open on the record are stored first, and go with the delete as one step.
    BeginStep(Named(nameId, r.GetName(false)));
    if (windows_) windows_->CloseEditors(r);
    // An editor that stored the record blank has deleted it already.
    const std::size_t index = ListOf<T>().IndexOf(&r);
    const bool there = index < ListOf<T>().size();
    if (there) Execute(RecordPresence<T>::Remove(Named(nameId, r.GetName(false)), r, index));
    EndStep();
    return there; // the record now lives on only in the undo history
}

bool CVudazezDoc::DeleteRecord(CControl& r, bool confirm) {
    return Remove(r, confirm, Strings::DeleteControlQuestion, 62406);
}
bool CVudazezDoc::DeleteRecord(CCourse& r, bool confirm) {
    return Remove(r, confirm, Strings::DeleteCourseQuestion, 62407);
}
bool CVudazezDoc::DeleteRecord(CClass& r, bool confirm) {
    return Remove(r, confirm, Strings::DeleteClassQuestion, 62408);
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
        BeginStep(Named(62412, oldCode));
        for (const auto& c : courses_) {
            CCourse next = *c;
            const auto replace = [&](std::string& s) {
                if (s == oldCode) s = code;
            };
            replace(next.start);
            replace(next.finish);
            for (auto& e : next.entries)
                for (auto& b : e.codes)
                    replace(b);
            if (!(next == *c)) StoreRecord(*c, next);
        }
        EndStep();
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

namespace {
constexpr int kEventData = 62413;
constexpr int kEventSettings = 108; // the settings sheet's title
} // namespace

void CVudazezDoc::SetName(const std::string& name) {
    SetField(kEventData, &CVudazezDoc::name_, name);
}

void CVudazezDoc::SetMapScale(std::int32_t scale) {
    SetField(kEventData, &CVudazezDoc::mapScale_, scale);
}

void CVudazezDoc::SetEventDescription(const std::string& name, std::int32_t mapScale) {
    BeginStep(Strings::text(kEventData));
    SetField(kEventData, &CVudazezDoc::name_, name, -1);
    SetField(kEventData, &CVudazezDoc::mapScale_, mapScale);
    EndStep();
}

void CVudazezDoc::SetPageOrigin(Point p) {
    if (p == pageOrigin_) return;
    SetField(kEventSettings, &CVudazezDoc::pageOrigin_, p);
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
    SetField(kEventSettings, &CVudazezDoc::map_, next);
}

void CVudazezDoc::SetMapTopLeft(Point p) {
    if (p == map_.topLeft) return;
    MapLink next = map_;
    next.topLeft = p;
    SetField(kEventSettings, &CVudazezDoc::map_, next);
}

void CVudazezDoc::SetCardOption(std::uint8_t v) {
    SetField(kEventSettings, &CVudazezDoc::cardOption_, v);
}

void CVudazezDoc::SetCardDimensions(const CCardDimensions& d) {
    SetField(kEventSettings, &CVudazezDoc::card_, d);
}

void CVudazezDoc::SetLayoutEditorSetting(std::int32_t v) {
    SetField(kEventSettings, &CVudazezDoc::layoutEditorSetting_, v);
}

void CVudazezDoc::SetDescriptionsWhenPrinting(std::int32_t v) {
    SetField(kEventSettings, &CVudazezDoc::descriptionsWhenPrinting_, v);
}

void CVudazezDoc::SetPrintMap(std::int32_t v) {
    SetField(kEventSettings, &CVudazezDoc::printMap_, v);
}

void CVudazezDoc::SetDescriptionsWhenPlotting(std::int32_t v) {
    SetField(kEventSettings, &CVudazezDoc::descriptionsWhenPlotting_, v);
}

void CVudazezDoc::SetDescriptionsOrigin(Point p) {
    if (p == descriptionsOrigin_) return;
    SetField(kEventSettings, &CVudazezDoc::descriptionsOrigin_, p);
}

void CVudazezDoc::SetDescriptionsBoxWidth(std::int32_t mm) {
    if (mm == descriptionsBoxWidth_) return;
    SetField(kEventSettings, &CVudazezDoc::descriptionsBoxWidth_, mm);
}

void CVudazezDoc::SetDescriptionSettings(bool whenPrinting, bool whenPlotting, Point origin,
                                         std::int32_t boxWidth) {
    // One notice, with the description settings hint, after all four are in.
    BeginStep(Strings::text(kEventSettings));
    SetField(kEventSettings, &CVudazezDoc::descriptionsWhenPrinting_, std::int32_t{whenPrinting ? 1 : 0}, -1);
    SetField(kEventSettings, &CVudazezDoc::descriptionsWhenPlotting_, std::int32_t{whenPlotting ? 1 : 0}, -1);
    SetField(kEventSettings, &CVudazezDoc::descriptionsOrigin_, origin, -1);
    SetField(kEventSettings, &CVudazezDoc::descriptionsBoxWidth_, boxWidth, int{HintDescriptionSettings});
    EndStep();
}

void CVudazezDoc::SetPlotAlignment(std::int32_t v) {
    SetField(kEventSettings, &CVudazezDoc::plotAlignment_, v);
}

void CVudazezDoc::SetPlotPoint(Point p) {
    SetField(kEventSettings, &CVudazezDoc::plotPoint_, p);
}

void CVudazezDoc::SetPlotTransform(const PlotTransform& t) {
    SetField(kEventSettings, &CVudazezDoc::plotTransform_, t);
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
    undo_.Clear();
}
