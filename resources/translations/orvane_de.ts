<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AllSymbolsView</name>
    <message>
        <location filename="../../src/descriptions/ui/AllSymbolsView.cpp" line="+94"/>
        <source>All symbols</source>
        <translation>Alle Symbole</translation>
    </message>
</context>
<context>
    <name>ApplicationPage</name>
    <message>
        <location filename="../../src/app/SettingsSheet.cpp" line="+78"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English (Australia)</source>
        <translation>Englisch (Australien)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset to default values</source>
        <translation>Auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Symbol palette box width :</source>
        <translation>Kästchenbreite der Symbolpalette :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language for symbols :</source>
        <translation>Sprache der Symbole :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changes in these settings will not take effect until next time you open Orvane.</source>
        <translation>Änderungen dieser Einstellungen werden erst wirksam, wenn Sie Orvane das nächste Mal öffnen.</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>Application settings</source>
        <translation>Programmeinstellungen</translation>
    </message>
</context>
<context>
    <name>ClassEditView</name>
    <message>
        <location filename="../../src/views/ClassEditView.cpp" line="+24"/>
        <source>Print &amp;textual control descriptions</source>
        <translation>&amp;Textuelle Postenbeschreibungen drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;ourse name</source>
        <translation>&amp;Bahnname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No. of co&amp;mpetitors (teams)</source>
        <translation>Anzahl &amp;Teilnehmer (Teams)</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Please enter a positive integer.</source>
        <translation>Bitte geben Sie eine positive ganze Zahl ein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
<context>
    <name>ConsistencyCheckView</name>
    <message>
        <location filename="../../src/views/ConsistencyCheckView.cpp" line="+61"/>
        <source>Consistency checking</source>
        <translation>Konsistenzprüfung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Recheck</source>
        <translation>&amp;Erneut prüfen</translation>
    </message>
</context>
<context>
    <name>ControlDescriptionsPage</name>
    <message>
        <location filename="../../src/views/RecordDialogs.cpp" line="+187"/>
        <source>Enable control descriptions when printing</source>
        <translation>Postenbeschreibungen beim Drucken ausgeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable control descriptions when plotting</source>
        <translation>Postenbeschreibungen beim Plotten ausgeben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Origin of control descriptions and course name (mm)</source>
        <translation>Ursprung der Postenbeschreibungen und des Bahnnamens (mm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>East:</source>
        <translation>Ost:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>North:</source>
        <translation>Nord:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Box width (mm):</source>
        <translation>Kästchenbreite (mm):</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte geben Sie eine Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Control descriptions</source>
        <translation>Postenbeschreibungen</translation>
    </message>
</context>
<context>
    <name>CourseEditView</name>
    <message>
        <location filename="../../src/views/CourseEditView.cpp" line="+120"/>
        <source>Use calculated length</source>
        <translation>Berechnete Länge verwenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print as text</source>
        <translation>Als Text drucken</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Insert -&gt;</source>
        <translation>&amp;Einfügen -&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;- &amp;Delete</source>
        <translation>&lt;- &amp;Löschen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Climb</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finish</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Relay branch controls</source>
        <translation>Posten der Staffelgabelung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Competitors:</source>
        <translation>Teilnehmer:</translation>
    </message>
    <message>
        <location line="+227"/>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
</context>
<context>
    <name>DocumentManager</name>
    <message>
        <location filename="../../src/app/DocumentManager.cpp" line="+106"/>
        <source>Event%1</source>
        <translation>Veranstaltung%1</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event Files (*.wcd)</source>
        <translation>Veranstaltungsdateien (*.wcd)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>EventDescriptionDialog</name>
    <message>
        <location filename="../../src/views/RecordDialogs.cpp" line="-193"/>
        <source>Enter Event Description</source>
        <translation>Veranstaltungsbeschreibung eingeben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Event name :</source>
        <translation>Name der Veranstaltung :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Map Scale :</source>
        <translation>Kartenmaßstab :</translation>
    </message>
</context>
<context>
    <name>EventView</name>
    <message>
        <location filename="../../src/views/EventView.cpp" line="+127"/>
        <source>Controls:</source>
        <translation>Posten:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courses:</source>
        <translation>Bahnen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classes:</source>
        <translation>Klassen:</translation>
    </message>
</context>
<context>
    <name>FontsPage</name>
    <message>
        <location filename="../../src/app/SettingsSheet.cpp" line="-95"/>
        <source>&amp;Listings</source>
        <translation>&amp;Listen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Page header</source>
        <translation>&amp;Seitenkopf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control desc. &amp;header</source>
        <translation>Postenbeschr. &amp;Kopf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control desc. &amp;numbers</source>
        <translation>Postenbeschr. &amp;Nummern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control desc. &amp;dimensions</source>
        <translation>Postenbeschr. &amp;Abmessungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control n&amp;umbers</source>
        <translation>Posten&amp;nummern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Textual control desc.</source>
        <translation>Postenbeschr. als Text</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The font &quot;%1&quot; cannot be kept in the settings: a font name may have at most 32 characters and no backslash. Please choose another font.</source>
        <translation>Die Schriftart &quot;%1&quot; kann nicht in den Einstellungen gespeichert werden: Ein Schriftartname darf höchstens 32 Zeichen und keinen umgekehrten Schrägstrich enthalten. Bitte wählen Sie eine andere Schriftart.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bold</source>
        <translation>fett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>italic</source>
        <translation>kursiv</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Fonts settings</source>
        <translation>Schriftarten</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <location filename="../../src/app/MainFrame.cpp" line="+145"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new event</source>
        <translation>Eine neue Veranstaltung anlegen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an existing event</source>
        <translation>Eine vorhandene Veranstaltung öffnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the active event</source>
        <translation>Die aktive Veranstaltung speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the active event with a new name</source>
        <translation>Die aktive Veranstaltung unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the active event</source>
        <translation>Die aktive Veranstaltung schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check &amp;event</source>
        <translation>&amp;Veranstaltung prüfen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check the active event for consistency</source>
        <translation>Die aktive Veranstaltung auf Widersprüche prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print the active listing</source>
        <translation>Die aktive Liste drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the printed pages of the active listing</source>
        <translation>Die gedruckten Seiten der aktiven Liste anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event specific sett&amp;ings...</source>
        <translation>Veranstaltungsspezifische &amp;Einstellungen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the settings of the active event</source>
        <translation>Die Einstellungen der aktiven Veranstaltung ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit event &amp;data...</source>
        <translation>Veranstaltungs&amp;daten bearbeiten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the name and map scale of the active event</source>
        <translation>Name und Kartenmaßstab der aktiven Veranstaltung ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Co&amp;mmon settings...</source>
        <translation>&amp;Allgemeine Einstellungen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the settings that apply to every event</source>
        <translation>Die Einstellungen ändern, die für alle Veranstaltungen gelten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open this event</source>
        <translation>Diese Veranstaltung öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit the program; asks to save modified events</source>
        <translation>Das Programm beenden; fragt, ob geänderte Veranstaltungen gespeichert werden sollen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy the selection to the clipboard</source>
        <translation>Die Auswahl in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Insert what the clipboard holds</source>
        <translation>Den Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the selection</source>
        <translation>Die Auswahl löschen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Re&amp;name...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Give the edited record a new name</source>
        <translation>Dem bearbeiteten Datensatz einen neuen Namen geben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show the active window afresh</source>
        <translation>Das aktive Fenster neu anzeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;New control...</source>
        <translation>&amp;Neuer Posten...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add a control to the active event</source>
        <translation>Der aktiven Veranstaltung einen Posten hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New course...</source>
        <translation>&amp;Neue Bahn...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add a course to the active event</source>
        <translation>Der aktiven Veranstaltung eine Bahn hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New class...</source>
        <translation>&amp;Neue Klasse...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add a class to the active event</source>
        <translation>Der aktiven Veranstaltung eine Klasse hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arrange the windows so that they overlap</source>
        <translation>Die Fenster überlappend anordnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arrange the windows side by side</source>
        <translation>Die Fenster nebeneinander anordnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About Orvane...</source>
        <translation>Ü&amp;ber Orvane...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show the program&apos;s name and version</source>
        <translation>Name und Version des Programms anzeigen</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>&amp;First record</source>
        <translation>&amp;Erster Datensatz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit the first record of the list</source>
        <translation>Den ersten Datensatz der Liste bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Previous record</source>
        <translation>&amp;Vorheriger Datensatz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit the previous record of the list</source>
        <translation>Den vorherigen Datensatz der Liste bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next record</source>
        <translation>&amp;Nächster Datensatz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit the next record of the list</source>
        <translation>Den nächsten Datensatz der Liste bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Last record</source>
        <translation>&amp;Letzter Datensatz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit the last record of the list</source>
        <translation>Den letzten Datensatz der Liste bearbeiten</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>All controls &amp;listing</source>
        <translation>&amp;Liste aller Posten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display a listing of all controls</source>
        <translation>Eine Liste aller Posten anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control/course dia&amp;gram</source>
        <translation>Posten/Bahnen-&amp;Diagramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display a diagram of control/course relationships</source>
        <translation>Ein Diagramm der Beziehungen zwischen Posten und Bahnen anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;All courses listing</source>
        <translation>&amp;Liste aller Bahnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display a listing of all courses</source>
        <translation>Eine Liste aller Bahnen anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relay &amp;Course Variations</source>
        <translation>Staffel-&amp;Bahnvarianten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display a listing of all relay Course Variations</source>
        <translation>Eine Liste aller Staffel-Bahnvarianten anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relay &amp;Team Combinations</source>
        <translation>Staffel-&amp;Teamkombinationen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display a listing of all relay Team Combinations</source>
        <translation>Eine Liste aller Staffel-Teamkombinationen anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All classes listing</source>
        <translation>Liste aller Klassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display a listing of all classes</source>
        <translation>Eine Liste aller Klassen anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Predefined &amp;punches listing</source>
        <translation>Liste der vordefinierten &amp;Lochzangen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display a listing of the predefined punches</source>
        <translation>Eine Liste der vordefinierten Lochzangen anzeigen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>About Orvane</source>
        <translation>Über Orvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orvane %1

Planning of orienteering events: controls, courses and classes, control descriptions, control cards and course maps.</source>
        <translation>Orvane %1

Planung von Orientierungslaufveranstaltungen: Posten, Bahnen und Klassen, Postenbeschreibungen, Kontrollkarten und Bahnkarten.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Control</source>
        <translation>&amp;Posten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;ourse</source>
        <translation>B&amp;ahn</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cl&amp;ass</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Record</source>
        <translation>Date&amp;nsatz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Symbols</source>
        <translation>&amp;Symbole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New Symbol...</source>
        <translation>&amp;Neues Symbol...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open Symbol...</source>
        <translation>Symbol ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Delete Symbol...</source>
        <translation>Symbol &amp;löschen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;All symbols</source>
        <translation>&amp;Alle Symbole</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
</context>
<context>
    <name>MarginsPage</name>
    <message>
        <location filename="../../src/app/SettingsSheet.cpp" line="-172"/>
        <source>&amp;Left :</source>
        <translation>&amp;Links :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Right :</source>
        <translation>&amp;Rechts :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Top :</source>
        <translation>&amp;Oben :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Bottom :</source>
        <translation>&amp;Unten :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The margin settings are effective for control descriptions and listings printouts.</source>
        <translation>Die Randeinstellungen gelten für Ausdrucke von Postenbeschreibungen und Listen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Course layouts are placed on the page by the page origin of the event specific settings instead.</source>
        <translation>Bahnbilder werden stattdessen nach dem Seitenursprung der veranstaltungsspezifischen Einstellungen auf der Seite platziert.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Page margins</source>
        <translation>Seitenränder</translation>
    </message>
</context>
<context>
    <name>NewRecordDialog</name>
    <message>
        <location filename="../../src/views/RecordDialogs.cpp" line="+106"/>
        <source>New control</source>
        <translation>Neuer Posten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New course</source>
        <translation>Neue Bahn</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>New class</source>
        <translation>Neue Klasse</translation>
    </message>
</context>
<context>
    <name>ObjectEditView</name>
    <message>
        <location filename="../../src/views/ObjectEditView.cpp" line="+21"/>
        <source>First record</source>
        <translation>Erster Datensatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous record</source>
        <translation>Vorheriger Datensatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next record</source>
        <translation>Nächster Datensatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last record</source>
        <translation>Letzter Datensatz</translation>
    </message>
</context>
<context>
    <name>QtPerson</name>
    <message>
        <location filename="../../src/app/QtPerson.cpp" line="+21"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+55"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+53"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Paste control</source>
        <translation>Posten einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste course</source>
        <translation>Bahn einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste class</source>
        <translation>Klasse einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rename course</source>
        <translation>Bahn umbenennen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rename class</source>
        <translation>Klasse umbenennen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Code:</source>
        <translation>&amp;Code:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Course name:</source>
        <translation>Bahnname:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Class name:</source>
        <translation>Klassenname:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
</context>
<context>
    <name>RecordClipboard</name>
    <message>
        <location filename="../../src/views/Clipboard.cpp" line="+30"/>
        <source>Cannot paste.  The copied records on the clipboard are incomplete or damaged, so nothing was pasted.</source>
        <translation>Einfügen nicht möglich.  Die kopierten Datensätze in der Zwischenablage sind unvollständig oder beschädigt, daher wurde nichts eingefügt.</translation>
    </message>
</context>
<context>
    <name>SelectSymbolDialog</name>
    <message>
        <location filename="../../src/descriptions/ui/SelectSymbol.cpp" line="+13"/>
        <source>Select Symbol</source>
        <translation>Symbol auswählen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Number of symbols: %d</source>
        <translation>Anzahl der Symbole: %d</translation>
    </message>
</context>
<context>
    <name>SymbolDialog</name>
    <message>
        <location filename="../../src/descriptions/ui/SymbolDialog.cpp" line="+82"/>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Symbol code :</source>
        <translation>&amp;Symbolcode :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Danish title :</source>
        <translation>&amp;Dänischer Titel :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;wedish title :</source>
        <translation>S&amp;chwedischer Titel :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;English title :</source>
        <translation>&amp;Englischer Titel :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;French title :</source>
        <translation>&amp;Französischer Titel :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Italian title :</source>
        <translation>&amp;Italienischer Titel :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;German title :</source>
        <translation>&amp;Deutscher Titel :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Australian title :</source>
        <translation>&amp;Australischer Titel :</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Scale :</source>
        <translation>Maßstab :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;X :</source>
        <translation>&amp;X :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Y :</source>
        <translation>&amp;Y :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Apply scale</source>
        <translation>Maßstab &amp;anwenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>En&amp;large</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;hrink</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Read...</source>
        <translation>&amp;Lesen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>MetaFile size : %d</source>
        <translation>MetaFile-Größe : %d</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>wmf files (*.wmf);;All files (*.*)</source>
        <translation>wmf-Dateien (*.wmf);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This text holds characters the symbol file cannot store.</source>
        <translation>Der Text enthält Zeichen, die die Symboldatei nicht speichern kann.</translation>
    </message>
</context>
</TS>
