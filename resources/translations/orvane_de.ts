<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AllSymbolsView</name>
    <message>
        <source>All symbols</source>
        <translation>Alle Symbole</translation>
    </message>
</context>
<context>
    <name>ApplicationPage</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>English (Australia)</source>
        <translation>Englisch (Australien)</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Reset to default values</source>
        <translation>Auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Symbol palette box width :</source>
        <translation>Kästchenbreite der Symbolpalette :</translation>
    </message>
    <message>
        <source>Language for symbols :</source>
        <translation>Sprache der Symbole :</translation>
    </message>
    <message>
        <source>Changes in these settings will not take effect until next time you open Orvane.</source>
        <translation>Änderungen dieser Einstellungen werden erst wirksam, wenn Sie Orvane das nächste Mal öffnen.</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Programmeinstellungen</translation>
    </message>
</context>
<context>
    <name>ClassEditView</name>
    <message>
        <source>Print &amp;textual control descriptions</source>
        <translation>Te&amp;xtuelle Postenbeschreibungen drucken</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>C&amp;ourse name</source>
        <translation>Bahn&amp;name</translation>
    </message>
    <message>
        <source>No. of co&amp;mpetitors (teams)</source>
        <translation>An&amp;zahl Teilnehmer (Teams)</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Bitte geben Sie eine positive ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
<context>
    <name>ConsistencyCheckView</name>
    <message>
        <source>Consistency checking</source>
        <translation>Konsistenzprüfung</translation>
    </message>
    <message>
        <source>&amp;Recheck</source>
        <translation>&amp;Erneut prüfen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>No errors found.</source>
        <translation>Keine Fehler gefunden.</translation>
    </message>
</context>
<context>
    <name>ControlDescriptionsPage</name>
    <message>
        <source>Enable control descriptions when printing</source>
        <translation>Postenbeschreibungen beim Drucken ausgeben</translation>
    </message>
    <message>
        <source>Enable control descriptions when plotting</source>
        <translation>Postenbeschreibungen beim Plotten ausgeben</translation>
    </message>
    <message>
        <source>Origin of control descriptions and course name (mm)</source>
        <translation>Ursprung der Postenbeschreibungen und des Bahnnamens (mm)</translation>
    </message>
    <message>
        <source>East:</source>
        <translation>Ost:</translation>
    </message>
    <message>
        <source>North:</source>
        <translation>Nord:</translation>
    </message>
    <message>
        <source>Box width (mm):</source>
        <translation>Kästchenbreite (mm):</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte geben Sie eine Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Control descriptions</source>
        <translation>Postenbeschreibungen</translation>
    </message>
</context>
<context>
    <name>CourseEditView</name>
    <message>
        <source>Use calculated length</source>
        <translation>Berechnete Länge verwenden</translation>
    </message>
    <message>
        <source>Print as text</source>
        <translation>Als Text drucken</translation>
    </message>
    <message>
        <source>&amp;Insert -&gt;</source>
        <translation>&amp;Einfügen -&gt;</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Climb</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Relay branch controls</source>
        <translation>Posten der Staffelgabelung</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Competitors:</source>
        <translation>Teilnehmer:</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>&lt;- De&amp;lete</source>
        <translation>&lt;- &amp;Löschen</translation>
    </message>
</context>
<context>
    <name>DocumentManager</name>
    <message>
        <source>Event%1</source>
        <translation>Veranstaltung%1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Event Files (*.wcd)</source>
        <translation>Veranstaltungsdateien (*.wcd)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>EventDescriptionDialog</name>
    <message>
        <source>Enter Event Description</source>
        <translation>Veranstaltungsbeschreibung eingeben</translation>
    </message>
    <message>
        <source>Event name :</source>
        <translation>Name der Veranstaltung :</translation>
    </message>
    <message>
        <source>Map Scale :</source>
        <translation>Kartenmaßstab :</translation>
    </message>
</context>
<context>
    <name>EventView</name>
    <message>
        <source>Controls:</source>
        <translation>Posten:</translation>
    </message>
    <message>
        <source>Courses:</source>
        <translation>Bahnen:</translation>
    </message>
    <message>
        <source>Classes:</source>
        <translation>Klassen:</translation>
    </message>
</context>
<context>
    <name>FontsPage</name>
    <message>
        <source>&amp;Listings</source>
        <translation>&amp;Listen</translation>
    </message>
    <message>
        <source>&amp;Page header</source>
        <translation>&amp;Seitenkopf</translation>
    </message>
    <message>
        <source>Control desc. &amp;header</source>
        <translation>Postenbeschr. &amp;Kopf</translation>
    </message>
    <message>
        <source>Control desc. &amp;numbers</source>
        <translation>Postenbeschr. &amp;Nummern</translation>
    </message>
    <message>
        <source>Control desc. &amp;dimensions</source>
        <translation>Postenbeschr. &amp;Abmessungen</translation>
    </message>
    <message>
        <source>Control n&amp;umbers</source>
        <translation>P&amp;ostennummern</translation>
    </message>
    <message>
        <source>Textual control desc.</source>
        <translation>Postenbeschr. als Text</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; cannot be kept in the settings: a font name may have at most 32 characters and no backslash. Please choose another font.</source>
        <translation>Die Schriftart &quot;%1&quot; kann nicht in den Einstellungen gespeichert werden: Ein Schriftartname darf höchstens 32 Zeichen und keinen umgekehrten Schrägstrich enthalten. Bitte wählen Sie eine andere Schriftart.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>fett</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>kursiv</translation>
    </message>
    <message>
        <source>Fonts settings</source>
        <translation>Schriftarten</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Orvane Help</source>
        <translation>Orvane-Hilfe</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new event</source>
        <translation>Eine neue Veranstaltung anlegen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing event</source>
        <translation>Eine vorhandene Veranstaltung öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the active event</source>
        <translation>Die aktive Veranstaltung speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active event with a new name</source>
        <translation>Die aktive Veranstaltung unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close the active event</source>
        <translation>Die aktive Veranstaltung schließen</translation>
    </message>
    <message>
        <source>Check &amp;event</source>
        <translation>Veranstaltung &amp;prüfen</translation>
    </message>
    <message>
        <source>Check the active event for consistency</source>
        <translation>Die aktive Veranstaltung auf Widersprüche prüfen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the active listing</source>
        <translation>Die aktive Liste drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Show the printed pages of the active listing</source>
        <translation>Die gedruckten Seiten der aktiven Liste anzeigen</translation>
    </message>
    <message>
        <source>Event specific sett&amp;ings...</source>
        <translation>Veranstaltungsspezifische &amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Change the settings of the active event</source>
        <translation>Die Einstellungen der aktiven Veranstaltung ändern</translation>
    </message>
    <message>
        <source>Edit event &amp;data...</source>
        <translation>Ve&amp;ranstaltungsdaten bearbeiten...</translation>
    </message>
    <message>
        <source>Change the name and map scale of the active event</source>
        <translation>Name und Kartenmaßstab der aktiven Veranstaltung ändern</translation>
    </message>
    <message>
        <source>Co&amp;mmon settings...</source>
        <translation>&amp;Allgemeine Einstellungen...</translation>
    </message>
    <message>
        <source>Change the settings that apply to every event</source>
        <translation>Die Einstellungen ändern, die für alle Veranstaltungen gelten</translation>
    </message>
    <message>
        <source>Open this event</source>
        <translation>Diese Veranstaltung öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the program; asks to save modified events</source>
        <translation>Das Programm beenden; fragt, ob geänderte Veranstaltungen gespeichert werden sollen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Die Auswahl in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Insert what the clipboard holds</source>
        <translation>Den Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Die Auswahl löschen</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>Give the edited record a new name</source>
        <translation>Dem bearbeiteten Datensatz einen neuen Namen geben</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Show the active window afresh</source>
        <translation>Das aktive Fenster neu anzeigen</translation>
    </message>
    <message>
        <source>&amp;New control...</source>
        <translation>&amp;Neuer Posten...</translation>
    </message>
    <message>
        <source>Add a control to the active event</source>
        <translation>Der aktiven Veranstaltung einen Posten hinzufügen</translation>
    </message>
    <message>
        <source>&amp;New course...</source>
        <translation>&amp;Neue Bahn...</translation>
    </message>
    <message>
        <source>Add a course to the active event</source>
        <translation>Der aktiven Veranstaltung eine Bahn hinzufügen</translation>
    </message>
    <message>
        <source>&amp;New class...</source>
        <translation>&amp;Neue Klasse...</translation>
    </message>
    <message>
        <source>Add a class to the active event</source>
        <translation>Der aktiven Veranstaltung eine Klasse hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>Arrange the windows so that they overlap</source>
        <translation>Die Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Arrange the windows side by side</source>
        <translation>Die Fenster nebeneinander anordnen</translation>
    </message>
    <message>
        <source>&amp;About Orvane...</source>
        <translation>Ü&amp;ber Orvane...</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version</source>
        <translation>Name und Version des Programms anzeigen</translation>
    </message>
    <message>
        <source>&amp;First record</source>
        <translation>&amp;Erster Datensatz</translation>
    </message>
    <message>
        <source>Edit the first record of the list</source>
        <translation>Den ersten Datensatz der Liste bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Previous record</source>
        <translation>&amp;Vorheriger Datensatz</translation>
    </message>
    <message>
        <source>Edit the previous record of the list</source>
        <translation>Den vorherigen Datensatz der Liste bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Next record</source>
        <translation>&amp;Nächster Datensatz</translation>
    </message>
    <message>
        <source>Edit the next record of the list</source>
        <translation>Den nächsten Datensatz der Liste bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Last record</source>
        <translation>&amp;Letzter Datensatz</translation>
    </message>
    <message>
        <source>Edit the last record of the list</source>
        <translation>Den letzten Datensatz der Liste bearbeiten</translation>
    </message>
    <message>
        <source>All controls &amp;listing</source>
        <translation>&amp;Liste aller Posten</translation>
    </message>
    <message>
        <source>Display a listing of all controls</source>
        <translation>Eine Liste aller Posten anzeigen</translation>
    </message>
    <message>
        <source>Control/course dia&amp;gram</source>
        <translation>Posten/Bahnen-&amp;Diagramm</translation>
    </message>
    <message>
        <source>Display a diagram of control/course relationships</source>
        <translation>Ein Diagramm der Beziehungen zwischen Posten und Bahnen anzeigen</translation>
    </message>
    <message>
        <source>&amp;All courses listing</source>
        <translation>&amp;Liste aller Bahnen</translation>
    </message>
    <message>
        <source>Display a listing of all courses</source>
        <translation>Eine Liste aller Bahnen anzeigen</translation>
    </message>
    <message>
        <source>Relay &amp;Course Variations</source>
        <translation>Staffel-&amp;Bahnvarianten</translation>
    </message>
    <message>
        <source>Display a listing of all relay Course Variations</source>
        <translation>Eine Liste aller Staffel-Bahnvarianten anzeigen</translation>
    </message>
    <message>
        <source>Relay &amp;Team Combinations</source>
        <translation>Staffel-&amp;Teamkombinationen</translation>
    </message>
    <message>
        <source>Display a listing of all relay Team Combinations</source>
        <translation>Eine Liste aller Staffel-Teamkombinationen anzeigen</translation>
    </message>
    <message>
        <source>All classes listing</source>
        <translation>Liste aller Klassen</translation>
    </message>
    <message>
        <source>Display a listing of all classes</source>
        <translation>Eine Liste aller Klassen anzeigen</translation>
    </message>
    <message>
        <source>Predefined &amp;punches listing</source>
        <translation>Liste der &amp;vordefinierten Lochzangen</translation>
    </message>
    <message>
        <source>Display a listing of the predefined punches</source>
        <translation>Eine Liste der vordefinierten Lochzangen anzeigen</translation>
    </message>
    <message>
        <source>About Orvane</source>
        <translation>Über Orvane</translation>
    </message>
    <message>
        <source>Orvane %1

Planning of orienteering events: controls, courses and classes, control descriptions, control cards and course maps.</source>
        <translation>Orvane %1

Planung von Orientierungslaufveranstaltungen: Posten, Bahnen und Klassen, Postenbeschreibungen, Kontrollkarten und Bahnkarten.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cl&amp;ass</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>&amp;Symbole</translation>
    </message>
    <message>
        <source>&amp;New Symbol...</source>
        <translation>&amp;Neues Symbol...</translation>
    </message>
    <message>
        <source>&amp;Open Symbol...</source>
        <translation>Symbol ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Delete Symbol...</source>
        <translation>Symbol &amp;löschen...</translation>
    </message>
    <message>
        <source>&amp;All symbols</source>
        <translation>&amp;Alle Symbole</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close the active window</source>
        <translation>Das aktive Fenster schließen</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>&amp;Alle schließen</translation>
    </message>
    <message>
        <source>Close every window; asks to save modified events</source>
        <translation>Alle Fenster schließen; fragt, ob geänderte Veranstaltungen gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Orvane &amp;Help</source>
        <translation>Orvane-&amp;Hilfe</translation>
    </message>
    <message>
        <source>Show the user guide</source>
        <translation>Das Benutzerhandbuch anzeigen</translation>
    </message>
    <message>
        <source>Co&amp;ntrol</source>
        <translation>&amp;Posten</translation>
    </message>
    <message>
        <source>Co&amp;urse</source>
        <translation>B&amp;ahn</translation>
    </message>
    <message>
        <source>Recor&amp;d</source>
        <translation>Da&amp;tensatz</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Take back the last change to the active event</source>
        <translation>Die letzte Änderung der aktiven Veranstaltung zurücknehmen</translation>
    </message>
    <message>
        <source>Red&amp;o</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Make the last change taken back again</source>
        <translation>Die zuletzt zurückgenommene Änderung wiederholen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>MarginsPage</name>
    <message>
        <source>&amp;Left :</source>
        <translation>&amp;Links :</translation>
    </message>
    <message>
        <source>&amp;Right :</source>
        <translation>&amp;Rechts :</translation>
    </message>
    <message>
        <source>&amp;Top :</source>
        <translation>&amp;Oben :</translation>
    </message>
    <message>
        <source>&amp;Bottom :</source>
        <translation>&amp;Unten :</translation>
    </message>
    <message>
        <source>The margin settings are effective for control descriptions and listings printouts.</source>
        <translation>Die Randeinstellungen gelten für Ausdrucke von Postenbeschreibungen und Listen.</translation>
    </message>
    <message>
        <source>Course layouts are placed on the page by the page origin of the event specific settings instead.</source>
        <translation>Bahnbilder werden stattdessen nach dem Seitenursprung der veranstaltungsspezifischen Einstellungen auf der Seite platziert.</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Page margins</source>
        <translation>Seitenränder</translation>
    </message>
</context>
<context>
    <name>NewRecordDialog</name>
    <message>
        <source>New control</source>
        <translation>Neuer Posten</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>New course</source>
        <translation>Neue Bahn</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>New class</source>
        <translation>Neue Klasse</translation>
    </message>
</context>
<context>
    <name>ObjectEditView</name>
    <message>
        <source>First record</source>
        <translation>Erster Datensatz</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Vorheriger Datensatz</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Nächster Datensatz</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Letzter Datensatz</translation>
    </message>
</context>
<context>
    <name>QtPerson</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Paste control</source>
        <translation>Posten einfügen</translation>
    </message>
    <message>
        <source>Paste course</source>
        <translation>Bahn einfügen</translation>
    </message>
    <message>
        <source>Paste class</source>
        <translation>Klasse einfügen</translation>
    </message>
    <message>
        <source>Rename course</source>
        <translation>Bahn umbenennen</translation>
    </message>
    <message>
        <source>Rename class</source>
        <translation>Klasse umbenennen</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Code:</translation>
    </message>
    <message>
        <source>Course name:</source>
        <translation>Bahnname:</translation>
    </message>
    <message>
        <source>Class name:</source>
        <translation>Klassenname:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
</context>
<context>
    <name>RecordClipboard</name>
    <message>
        <source>Cannot paste.  The copied records on the clipboard are incomplete or damaged, so nothing was pasted.</source>
        <translation>Einfügen nicht möglich.  Die kopierten Datensätze in der Zwischenablage sind unvollständig oder beschädigt, daher wurde nichts eingefügt.</translation>
    </message>
</context>
<context>
    <name>SelectSymbolDialog</name>
    <message>
        <source>Select Symbol</source>
        <translation>Symbol auswählen</translation>
    </message>
    <message>
        <source>Number of symbols: %d</source>
        <translation>Anzahl der Symbole: %d</translation>
    </message>
</context>
<context>
    <name>SymbolDialog</name>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>&amp;Symbol code :</source>
        <translation>&amp;Symbolcode :</translation>
    </message>
    <message>
        <source>&amp;Danish title :</source>
        <translation>&amp;Dänischer Titel :</translation>
    </message>
    <message>
        <source>S&amp;wedish title :</source>
        <translation>S&amp;chwedischer Titel :</translation>
    </message>
    <message>
        <source>&amp;English title :</source>
        <translation>E&amp;nglischer Titel :</translation>
    </message>
    <message>
        <source>&amp;French title :</source>
        <translation>&amp;Französischer Titel :</translation>
    </message>
    <message>
        <source>&amp;Italian title :</source>
        <translation>&amp;Italienischer Titel :</translation>
    </message>
    <message>
        <source>&amp;German title :</source>
        <translation>De&amp;utscher Titel :</translation>
    </message>
    <message>
        <source>&amp;Australian title :</source>
        <translation>&amp;Australischer Titel :</translation>
    </message>
    <message>
        <source>Scale :</source>
        <translation>Maßstab :</translation>
    </message>
    <message>
        <source>&amp;X :</source>
        <translation>&amp;X :</translation>
    </message>
    <message>
        <source>&amp;Y :</source>
        <translation>&amp;Y :</translation>
    </message>
    <message>
        <source>En&amp;large</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>S&amp;hrink</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Read...</source>
        <translation>&amp;Lesen...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>MetaFile size : %d</source>
        <translation>MetaFile-Größe : %d</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>wmf files (*.wmf);;All files (*.*)</source>
        <translation>wmf-Dateien (*.wmf);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>This text holds characters the symbol file cannot store.</source>
        <translation>Der Text enthält Zeichen, die die Symboldatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>Please enter a symbol code.</source>
        <translation>Bitte geben Sie einen Symbolcode ein.</translation>
    </message>
    <message>
        <source>The library already holds a symbol with the code &quot;%1&quot;.</source>
        <translation>Die Bibliothek enthält bereits ein Symbol mit dem Code &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Please give the symbol a picture: read a placeable metafile or paste one.</source>
        <translation>Bitte geben Sie dem Symbol ein Bild: Lesen Sie ein Placeable-Metafile ein oder fügen Sie eines ein.</translation>
    </message>
    <message>
        <source>Apply s&amp;cale</source>
        <translation>Maßstab an&amp;wenden</translation>
    </message>
</context>
</TS>
