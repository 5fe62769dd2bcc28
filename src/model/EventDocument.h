// The event: its records, event data, settings and map objects. Every change goes through it
// so that it is marked modified and its views are told.
#pragma once

#include "model/CardDimensions.h"
#include "model/Change.h"
#include "model/Class.h"
#include "model/Control.h"
#include "model/Course.h"
#include "model/EventCommand.h"
#include "model/MapLink.h"
#include "model/MapObjects.h"
#include "model/PlotTransform.h"
#include "model/RecordList.h"
#include "platform/Geometry.h"
#include "platform/PersonInterface.h"
#include "platform/Strings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class IConsistencyWindow;
template <class T> class RecordPresence;
template <class T> class RecordContents;
template <class M> class FieldChange;
class ISymbolLookup;
class IViewObserver;
class IWindowOpener;

class EventDocument {
public:
    static constexpr int kCurrentVersion = 6405;
    static constexpr std::int32_t kMaxMapScale = 1000000;
    // The file counts records in 16 bits. Course entries, out-of-bounds areas and legs, whose
    // items hold lists of their own, are kept to the same length, so that no count in a file
    // (or a script) can ask for far more memory than its data.
    static constexpr std::size_t kMaxListLength = 0xFFFF;

    // A new event with every default. emitCards: new events use EMIT backup cards (the
    // choice follows the symbol language).
    explicit EventDocument(bool emitCards = false);
    ~EventDocument();
    EventDocument(const EventDocument&) = delete;
    EventDocument& operator=(const EventDocument&) = delete;

    // --- who is asked and who is told ---
    void SetPerson(IPersonInterface* person) { person_ = person; }
    IPersonInterface& Person() const;
    void SetWindowOpener(IWindowOpener* opener) { windows_ = opener; }
    void AddObserver(IViewObserver* v);
    void RemoveObserver(IViewObserver* v);
    void UpdateAllViews(Change hint, COrvaneObject* record = nullptr);
    void OpenEditor(COrvaneObject& record);
    // The symbol library the check resolves description symbols in. With none set (command
    // line, tests) every symbol code counts as present.
    void SetSymbols(const ISymbolLookup* symbols) { symbols_ = symbols; }
    const ISymbolLookup* Symbols() const { return symbols_; }
    void SetConsistencyWindow(IConsistencyWindow* window) { checkWindow_ = window; }

    // Runs the consistency check before a print window opens: in the check window when there
    // is one (errors leave it open with message 88), else directly. True when all is well.
    bool CheckBeforePrinting(bool checkClasses);

    // Modified while the event differs from the one last loaded or saved; undoing back to
    // that state makes it unmodified again.
    bool IsModified() const { return !undo_.AtCleanPoint(); }
    void SetModifiedFlag(bool modified = true) { modified ? undo_.MarkDirty() : undo_.MarkClean(); }

    // --- changes, Undo and Redo ---
    // Applies a change and keeps it for Undo (inside an open step, as part of that step).
    void Execute(std::unique_ptr<EventCommand> change);
    // Changes made between BeginStep and the matching EndStep are one step for Undo; steps
    // nest, the outermost one names the step.
    void BeginStep(std::string name);
    void EndStep();
    bool CanUndo() const { return stepDepth_ == 0 && undo_.CanUndo(); }
    bool CanRedo() const { return stepDepth_ == 0 && undo_.CanRedo(); }
    std::string UndoName() const { return undo_.UndoName(); }
    std::string RedoName() const { return undo_.RedoName(); }
    bool Undo();
    bool Redo();

    // --- records ---
    const RecordList<CControl>& Controls() const { return controls_; }
    const RecordList<CCourse>& Courses() const { return courses_; }
    const RecordList<CClass>& Classes() const { return classes_; }

    CControl* FindControl(std::string_view code);
    // Forgets the last FindControl answer; a control's code changed.
    void ControlCodeChanged() { ClearControlCache(); }
    CCourse* FindCourse(std::string_view name) const { return courses_.Find(name); }
    CClass* FindClass(std::string_view name) const { return classes_.Find(name); }

    // Sorts the three lists by sort key (after a load and on a full refresh).
    void SortLists();

    // New records from the New control/course/class dialogs. A name already in use is refused
    // with the message number in *refusal (105, 106, 107); an empty name creates nothing.
    // The record goes to the head of its list, the views are told and its editor opens.
    CControl* CreateControl(std::string_view code, int* refusal = nullptr);
    CCourse* CreateCourse(std::string_view name, int* refusal = nullptr);
    CClass* CreateClass(std::string_view name, int* refusal = nullptr);

    // Records taken from the clipboard. While the name is in use the person is asked for
    // another ("Paste control"); Cancel discards the record. Returns the inserted record.
    CControl* PasteControl(std::unique_ptr<CControl> r);
    CCourse* PasteCourse(std::unique_ptr<CCourse> r);
    CClass* PasteClass(std::unique_ptr<CClass> r);

    // An editor's working copy stored into its record, as one change for Undo.
    void StoreRecord(CControl& r, const CControl& contents);
    void StoreRecord(CCourse& r, const CCourse& contents);
    void StoreRecord(CClass& r, const CClass& contents);

    // Used by the records' Delete: confirm, close editors (storing their edits), remove and
    // notify, all one step for Undo.
    bool DeleteRecord(CControl& r, bool confirm);
    bool DeleteRecord(CCourse& r, bool confirm);
    bool DeleteRecord(CClass& r, bool confirm);

    // Changes every course's use of the control's code to the new code. Returns the trimmed
    // new code for the control editor to store, or nothing when the substitution stopped
    // (empty code, a control with that code exists, or the person declined).
    std::optional<std::string> SubstituteControlCode(const CControl& control, std::string_view newCode);

    // Appends during loading and building; no notification.
    CControl* AddLoadedControl(std::unique_ptr<CControl> r);
    CCourse* AddLoadedCourse(std::unique_ptr<CCourse> r);
    CClass* AddLoadedClass(std::unique_ptr<CClass> r);

    // --- event data ---
    const std::string& GetName() const { return name_; }
    void SetName(const std::string& name);
    std::int32_t GetMapScale() const { return mapScale_; }
    void SetMapScale(std::int32_t scale);
    static bool IsValidMapScale(std::int64_t scale) { return scale >= 1 && scale <= kMaxMapScale; }
    // The "Enter Event Description" dialog's OK: always marks the event modified.
    void SetEventDescription(const std::string& name, std::int32_t mapScale);

    // --- settings ---
    Point GetPageOrigin() const { return pageOrigin_; }
    void SetPageOrigin(Point p);
    const MapLink& GetMapLink() const { return map_; }
    void SetMapLink(std::uint8_t kind, const std::string& file, std::int32_t resX, std::int32_t resY,
                    const Rect& bounds);
    void SetMapTopLeft(Point p);
    std::uint8_t GetCardOption() const { return cardOption_; }
    void SetCardOption(std::uint8_t v);
    const CCardDimensions& GetCardDimensions() const { return card_; }
    void SetCardDimensions(const CCardDimensions& d);
    std::int32_t GetLayoutEditorSetting() const { return layoutEditorSetting_; }
    void SetLayoutEditorSetting(std::int32_t v);
    std::int32_t GetDescriptionsWhenPrinting() const { return descriptionsWhenPrinting_; }
    void SetDescriptionsWhenPrinting(std::int32_t v);
    std::int32_t GetPrintMap() const { return printMap_; }
    void SetPrintMap(std::int32_t v);
    std::int32_t GetDescriptionsWhenPlotting() const { return descriptionsWhenPlotting_; }
    void SetDescriptionsWhenPlotting(std::int32_t v);
    Point GetDescriptionsOrigin() const { return descriptionsOrigin_; }
    void SetDescriptionsOrigin(Point p);
    std::int32_t GetDescriptionsBoxWidth() const { return descriptionsBoxWidth_; }
    void SetDescriptionsBoxWidth(std::int32_t mm);
    // The "Control descriptions" settings page's OK: four values, hint 3341.
    void SetDescriptionSettings(bool whenPrinting, bool whenPlotting, Point origin, std::int32_t boxWidth);
    std::int32_t GetPlotAlignment() const { return plotAlignment_; }
    void SetPlotAlignment(std::int32_t v);
    Point GetPlotPoint() const { return plotPoint_; }
    void SetPlotPoint(Point p);
    const PlotTransform& GetPlotTransform() const { return plotTransform_; }
    void SetPlotTransform(const PlotTransform& t);

    // --- map objects (the layout editor changes them and then marks the event modified) ---
    std::vector<RegistrationMark>& RegistrationMarks() { return registrationMarks_; }
    std::vector<FirstAidPoint>& FirstAidPoints() { return firstAidPoints_; }
    std::vector<RefreshmentPoint>& RefreshmentPoints() { return refreshmentPoints_; }
    std::vector<CrossingPoint>& CrossingPoints() { return crossingPoints_; }
    std::vector<OutOfBoundsArea>& OutOfBoundsAreas() { return outOfBounds_; }
    std::vector<LegRecord>& Legs() { return legs_; }
    const std::vector<RegistrationMark>& RegistrationMarks() const { return registrationMarks_; }
    const std::vector<FirstAidPoint>& FirstAidPoints() const { return firstAidPoints_; }
    const std::vector<RefreshmentPoint>& RefreshmentPoints() const { return refreshmentPoints_; }
    const std::vector<CrossingPoint>& CrossingPoints() const { return crossingPoints_; }
    const std::vector<OutOfBoundsArea>& OutOfBoundsAreas() const { return outOfBounds_; }
    const std::vector<LegRecord>& Legs() const { return legs_; }
    // Removes areas and legs that fail their validity test, last to first.
    void RemoveInvalidMapObjects();

    // --- storage ---
    // The version of the file the event was read from; the current version for a new event.
    int FileVersion() const { return fileVersion_; }
    // Reads an event file. On failure the event is left empty with its defaults and a
    // FileError is thrown; a newer file is first reported to the person with message 87.
    void Load(const std::vector<std::uint8_t>& bytes);
    void LoadFile(const std::string& path);
    // The event in the current file form (invalid areas and legs are dropped first).
    std::vector<std::uint8_t> Save();
    // Writes the file atomically and clears the modified flag; throws FileError.
    void SaveFile(const std::string& path);
    // Back to a new event's state (records destroyed, defaults restored).
    void DeleteContents();

private:
    template <class T> friend class RecordPresence;
    template <class T> friend class RecordContents;
    template <class M> friend class FieldChange;

    // What the commands do to the records: insert at a position, take out, tell the views.
    template <class T> void PutRecord(std::size_t index, std::unique_ptr<T> r);
    template <class T> std::unique_ptr<T> TakeRecord(T& r, bool closeEditors);
    template <class T> void RecordChanged(T& r);
    template <class T> RecordList<T>& ListOf();
    template <class M>
    void SetField(Text nameId, M EventDocument::*field, M value,
                  std::optional<Change> change = Change::Refresh);

    template <class T> T* Create(std::string_view name, Text existsMessage, Text nameId, int* refusal);
    template <class T> T* Paste(std::unique_ptr<T> r, NameRequest what, Text nameId);
    template <class T> bool Remove(T& r, bool confirm, Text questionId, Text nameId);
    void ClearControlCache();

    IPersonInterface* person_ = nullptr;
    IWindowOpener* windows_ = nullptr;
    const ISymbolLookup* symbols_ = nullptr;
    IConsistencyWindow* checkWindow_ = nullptr;
    std::vector<IViewObserver*> observers_;
    UndoStack undo_;
    std::unique_ptr<CommandGroup> step_;
    int stepDepth_ = 0;
    bool emitCards_;
    int fileVersion_ = kCurrentVersion;

    RecordList<CControl> controls_;
    RecordList<CCourse> courses_;
    RecordList<CClass> classes_;

    std::string name_;
    std::int32_t mapScale_ = 15000;
    Point pageOrigin_;
    MapLink map_;
    std::uint8_t cardOption_ = 0;
    CCardDimensions card_;
    std::int32_t layoutEditorSetting_ = 0;
    std::int32_t descriptionsWhenPrinting_ = 1;
    std::int32_t printMap_ = 1;
    std::int32_t descriptionsWhenPlotting_ = 0;
    Point descriptionsOrigin_;
    std::int32_t descriptionsBoxWidth_ = 7;
    std::int32_t plotAlignment_ = 1;
    Point plotPoint_;
    PlotTransform plotTransform_;
    std::vector<RegistrationMark> registrationMarks_;
    std::vector<FirstAidPoint> firstAidPoints_;
    std::vector<RefreshmentPoint> refreshmentPoints_;
    std::vector<CrossingPoint> crossingPoints_;
    std::vector<OutOfBoundsArea> outOfBounds_;
    std::vector<LegRecord> legs_;

    // The last code asked of FindControl and its answer, and an index of the first control of
    // each code in list order; both are dropped whenever a control or the list order changes.
    std::string cachedCode_;
    CControl* cachedControl_ = nullptr;
    bool cacheValid_ = false;
    std::unordered_map<std::string, CControl*> controlIndex_;
    bool indexValid_ = false;
};
