// Event document: lookups, record life cycle, settings and notification.
#include "model/EventDocument.h"

#include "model/Change.h"
#include "model/EventCommands.h"
#include "model/ViewObserver.h"
#include "platform/PersonInterface.h"
#include "platform/Strings.h"
#include "platform/Utf8.h"
#include "platform/WindowOpener.h"

#include <algorithm>

namespace {
NobodyThere g_nobody;
} // namespace

EventDocument::EventDocument(bool emitCards) : emitCards_(emitCards) {
    DeleteContents();
}

EventDocument::~EventDocument() = default;

IPersonInterface& EventDocument::Person() const {
    return person_ ? *person_ : g_nobody;
}

void EventDocument::AddObserver(IViewObserver* v) {
    if (std::find(observers_.begin(), observers_.end(), v) == observers_.end()) observers_.push_back(v);
}

void EventDocument::RemoveObserver(IViewObserver* v) {
    std::erase(observers_, v);
}

void EventDocument::UpdateAllViews(Change hint, COrvaneObject* record) {
    // A view may close itself (and unregister) while it is told.
    const auto views = observers_;
    for (auto* v : views)
        if (std::find(observers_.begin(), observers_.end(), v) != observers_.end()) v->OnUpdate(hint, record);
}

void EventDocument::OpenEditor(COrvaneObject& record) {
    if (windows_) windows_->OpenEditor(record);
}

void EventDocument::Execute(std::unique_ptr<EventCommand> change) {
    if (!change) return;
    change->Apply(*this);
    if (step_)
        step_->Add(std::move(change));
    else
        undo_.Push(std::move(change));
}

void EventDocument::BeginStep(std::string name) {
    if (stepDepth_++ == 0) step_ = std::make_unique<CommandGroup>(std::move(name));
}

void EventDocument::EndStep() {
    if (stepDepth_ == 0 || --stepDepth_ > 0) return;
    if (auto step = CommandGroup::Finish(std::move(step_))) undo_.Push(std::move(step));
}

bool EventDocument::Undo() {
    return stepDepth_ == 0 && undo_.Undo(*this);
}

bool EventDocument::Redo() {
    return stepDepth_ == 0 && undo_.Redo(*this);
}

namespace {
template <class T> struct Kind;
template <> struct Kind<CControl> {
    static constexpr Change added = Change::ControlAdded, deleted = Change::ControlDeleted;
};
template <> struct Kind<CCourse> {
    static constexpr Change added = Change::CourseAdded, deleted = Change::CourseDeleted;
};
template <> struct Kind<CClass> {
    static constexpr Change added = Change::ClassAdded, deleted = Change::ClassDeleted;
};

std::string Named(Text nameId, const std::string& record) {
    return Strings::Format(nameId, {record});
}
} // namespace

template <> RecordList<CControl>& EventDocument::ListOf<CControl>() {
    return controls_;
}
template <> RecordList<CCourse>& EventDocument::ListOf<CCourse>() {
    return courses_;
}
template <> RecordList<CClass>& EventDocument::ListOf<CClass>() {
    return classes_;
}

template <class T> void EventDocument::PutRecord(std::size_t index, std::unique_ptr<T> r) {
    T* added = ListOf<T>().InsertAt(index, std::move(r));
    ClearControlCache();
    UpdateAllViews(Kind<T>::added, added);
}

template <class T> std::unique_ptr<T> EventDocument::TakeRecord(T& r, bool closeEditors) {
    auto owned = ListOf<T>().Remove(&r);
    ClearControlCache();
    UpdateAllViews(Kind<T>::deleted, &r);
    // Editors have let go of the record when told; now their windows go.
    if (closeEditors && windows_) windows_->CloseEditors(r);
    return owned;
}

template <class T> void EventDocument::RecordChanged(T& r) {
    ClearControlCache();
    UpdateAllViews(Change::RecordChanged, &r);
}

template void EventDocument::PutRecord(std::size_t, std::unique_ptr<CControl>);
template void EventDocument::PutRecord(std::size_t, std::unique_ptr<CCourse>);
template void EventDocument::PutRecord(std::size_t, std::unique_ptr<CClass>);
template std::unique_ptr<CControl> EventDocument::TakeRecord(CControl&, bool);
template std::unique_ptr<CCourse> EventDocument::TakeRecord(CCourse&, bool);
template std::unique_ptr<CClass> EventDocument::TakeRecord(CClass&, bool);
template void EventDocument::RecordChanged(CControl&);
template void EventDocument::RecordChanged(CCourse&);
template void EventDocument::RecordChanged(CClass&);

template <class M>
void EventDocument::SetField(Text nameId, M EventDocument::*field, M value, std::optional<Change> change) {
    Execute(std::make_unique<FieldChange<M>>(Strings::text(nameId), field, std::move(value), change));
}

void EventDocument::StoreRecord(CControl& r, const CControl& contents) {
    Execute(
        std::make_unique<RecordContents<CControl>>(Named(Text::EditControl, r.GetName(false)), r, contents));
}
void EventDocument::StoreRecord(CCourse& r, const CCourse& contents) {
    Execute(
        std::make_unique<RecordContents<CCourse>>(Named(Text::EditCourse, r.GetName(false)), r, contents));
}
void EventDocument::StoreRecord(CClass& r, const CClass& contents) {
    Execute(std::make_unique<RecordContents<CClass>>(Named(Text::EditClass, r.GetName(false)), r, contents));
}

void EventDocument::ClearControlCache() {
    cacheValid_ = false;
    cachedControl_ = nullptr;
    cachedCode_.clear();
    indexValid_ = false;
    controlIndex_.clear();
}

CControl* EventDocument::FindControl(std::string_view code) {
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

void EventDocument::SortLists() {
    ClearControlCache();
    controls_.Sort();
    courses_.Sort();
    classes_.Sort();
}

template <class T>
T* EventDocument::Create(std::string_view name, Text existsMessage, Text nameId, int* refusal) {
    if (refusal) *refusal = 0;
    const std::string trimmed = utf8::Trim(name);
    if (trimmed.empty()) return nullptr;
    auto r = std::make_unique<T>(this);
    r->SetName(trimmed);
    if (ListOf<T>().Find(r->GetName(false))) {
        if (refusal) *refusal = static_cast<int>(existsMessage);
        return nullptr;
    }
    // A new record is a change the person must not lose by closing without a prompt.
    T* added = r.get();
    Execute(RecordPresence<T>::Insert(Named(nameId, added->GetName(false)), std::move(r), 0));
    added->Edit();
    return added;
}

CControl* EventDocument::CreateControl(std::string_view code, int* refusal) {
    return Create<CControl>(code, Text::ControlExists, Text::NewControl, refusal);
}
CCourse* EventDocument::CreateCourse(std::string_view name, int* refusal) {
    return Create<CCourse>(name, Text::CourseExists, Text::NewCourse, refusal);
}
CClass* EventDocument::CreateClass(std::string_view name, int* refusal) {
    return Create<CClass>(name, Text::ClassExists, Text::NewClass, refusal);
}

template <class T> T* EventDocument::Paste(std::unique_ptr<T> r, NameRequest what, Text nameId) {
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

CControl* EventDocument::PasteControl(std::unique_ptr<CControl> r) {
    return Paste(std::move(r), NameRequest::PasteControl, Text::PasteControl);
}
CCourse* EventDocument::PasteCourse(std::unique_ptr<CCourse> r) {
    return Paste(std::move(r), NameRequest::PasteCourse, Text::PasteCourse);
}
CClass* EventDocument::PasteClass(std::unique_ptr<CClass> r) {
    return Paste(std::move(r), NameRequest::PasteClass, Text::PasteClass);
}

template <class T> bool EventDocument::Remove(T& r, bool confirm, Text questionId, Text nameId) {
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

bool EventDocument::DeleteRecord(CControl& r, bool confirm) {
    return Remove(r, confirm, Text::DeleteControlQuestion, Text::DeleteControl);
}
bool EventDocument::DeleteRecord(CCourse& r, bool confirm) {
    return Remove(r, confirm, Text::DeleteCourseQuestion, Text::DeleteCourse);
}
bool EventDocument::DeleteRecord(CClass& r, bool confirm) {
    return Remove(r, confirm, Text::DeleteClassQuestion, Text::DeleteClass);
}

std::optional<std::string> EventDocument::SubstituteControlCode(const CControl& control,
                                                                std::string_view newCode) {
    const std::string code = utf8::Trim(newCode);
    if (code.empty()) return std::nullopt;
    if (FindControl(code)) {
        Person().ShowStop(Strings::text(Text::SubstituteExists));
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
            if (!Person().AskYesNo(Strings::text(Text::SubstituteInUse))) return std::nullopt;
            break;
        }
    }
    // An empty old code would turn every empty branch into the new code.
    const std::string oldCode = control.Code();
    if (!oldCode.empty()) {
        BeginStep(Named(Text::SubstituteControlCode, oldCode));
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

CControl* EventDocument::AddLoadedControl(std::unique_ptr<CControl> r) {
    ClearControlCache();
    return controls_.Append(std::move(r));
}
CCourse* EventDocument::AddLoadedCourse(std::unique_ptr<CCourse> r) {
    return courses_.Append(std::move(r));
}
CClass* EventDocument::AddLoadedClass(std::unique_ptr<CClass> r) {
    return classes_.Append(std::move(r));
}

namespace {
constexpr Text kEventData = Text::EventData;
constexpr Text kEventSettings = Text::EventSpecificSettings;
} // namespace

void EventDocument::SetName(const std::string& name) {
    SetField(kEventData, &EventDocument::name_, name);
}

void EventDocument::SetMapScale(std::int32_t scale) {
    SetField(kEventData, &EventDocument::mapScale_, scale);
}

void EventDocument::SetEventDescription(const std::string& name, std::int32_t mapScale) {
    BeginStep(Strings::text(kEventData));
    SetField(kEventData, &EventDocument::name_, name, std::nullopt);
    SetField(kEventData, &EventDocument::mapScale_, mapScale);
    EndStep();
}

void EventDocument::SetPageOrigin(Point p) {
    if (p == pageOrigin_) return;
    SetField(kEventSettings, &EventDocument::pageOrigin_, p);
}

void EventDocument::SetMapLink(std::uint8_t kind, const std::string& file, std::int32_t resX,
                               std::int32_t resY, const Rect& bounds) {
    MapLink next = map_;
    next.kind = kind;
    next.fileName = file;
    next.resolutionX = resX;
    next.resolutionY = resY;
    next.bounds = bounds;
    if (next == map_) return;
    SetField(kEventSettings, &EventDocument::map_, next);
}

void EventDocument::SetMapTopLeft(Point p) {
    if (p == map_.topLeft) return;
    MapLink next = map_;
    next.topLeft = p;
    SetField(kEventSettings, &EventDocument::map_, next);
}

void EventDocument::SetCardOption(std::uint8_t v) {
    SetField(kEventSettings, &EventDocument::cardOption_, v);
}

void EventDocument::SetCardDimensions(const CCardDimensions& d) {
    SetField(kEventSettings, &EventDocument::card_, d);
}

void EventDocument::SetLayoutEditorSetting(std::int32_t v) {
    SetField(kEventSettings, &EventDocument::layoutEditorSetting_, v);
}

void EventDocument::SetDescriptionsWhenPrinting(std::int32_t v) {
    SetField(kEventSettings, &EventDocument::descriptionsWhenPrinting_, v);
}

void EventDocument::SetPrintMap(std::int32_t v) {
    SetField(kEventSettings, &EventDocument::printMap_, v);
}

void EventDocument::SetDescriptionsWhenPlotting(std::int32_t v) {
    SetField(kEventSettings, &EventDocument::descriptionsWhenPlotting_, v);
}

void EventDocument::SetDescriptionsOrigin(Point p) {
    if (p == descriptionsOrigin_) return;
    SetField(kEventSettings, &EventDocument::descriptionsOrigin_, p);
}

void EventDocument::SetDescriptionsBoxWidth(std::int32_t mm) {
    if (mm == descriptionsBoxWidth_) return;
    SetField(kEventSettings, &EventDocument::descriptionsBoxWidth_, mm);
}

void EventDocument::SetDescriptionSettings(bool whenPrinting, bool whenPlotting, Point origin,
                                           std::int32_t boxWidth) {
    // One notice, that the description settings changed, after all four are in.
    BeginStep(Strings::text(kEventSettings));
    SetField(kEventSettings, &EventDocument::descriptionsWhenPrinting_, std::int32_t{whenPrinting ? 1 : 0},
             std::nullopt);
    SetField(kEventSettings, &EventDocument::descriptionsWhenPlotting_, std::int32_t{whenPlotting ? 1 : 0},
             std::nullopt);
    SetField(kEventSettings, &EventDocument::descriptionsOrigin_, origin, std::nullopt);
    SetField(kEventSettings, &EventDocument::descriptionsBoxWidth_, boxWidth, Change::DescriptionSettings);
    EndStep();
}

void EventDocument::SetPlotAlignment(std::int32_t v) {
    SetField(kEventSettings, &EventDocument::plotAlignment_, v);
}

void EventDocument::SetPlotPoint(Point p) {
    SetField(kEventSettings, &EventDocument::plotPoint_, p);
}

void EventDocument::SetPlotTransform(const PlotTransform& t) {
    SetField(kEventSettings, &EventDocument::plotTransform_, t);
}

void EventDocument::RemoveInvalidMapObjects() {
    for (std::size_t i = outOfBounds_.size(); i-- > 0;)
        if (!outOfBounds_[i].IsValid())
            outOfBounds_.erase(outOfBounds_.begin() + static_cast<std::ptrdiff_t>(i));
    for (std::size_t i = legs_.size(); i-- > 0;)
        if (!legs_[i].IsValid()) legs_.erase(legs_.begin() + static_cast<std::ptrdiff_t>(i));
}

void EventDocument::DeleteContents() {
    controls_.Clear();
    courses_.Clear();
    classes_.Clear();
    ClearControlCache();
    name_ = Strings::text(Text::NewEventName);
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
