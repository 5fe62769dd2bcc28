<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AllSymbolsView</name>
    <message>
        <source>All symbols</source>
        <translation>Alle symboler</translation>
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
        <translation>Dansk</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tysk</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelsk</translation>
    </message>
    <message>
        <source>English (Australia)</source>
        <translation>Engelsk (Australien)</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransk</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiensk</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svensk</translation>
    </message>
    <message>
        <source>Reset to default values</source>
        <translation>Nulstil til standardværdier</translation>
    </message>
    <message>
        <source>Symbol palette box width :</source>
        <translation>Bredde af felt i symbolpaletten :</translation>
    </message>
    <message>
        <source>Language for symbols :</source>
        <translation>Sprog for symboler :</translation>
    </message>
    <message>
        <source>Changes in these settings will not take effect until next time you open Orvane.</source>
        <translation>Ændringer i disse indstillinger træder først i kraft, næste gang du åbner Orvane.</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Programindstillinger</translation>
    </message>
</context>
<context>
    <name>ClassEditView</name>
    <message>
        <source>Print &amp;textual control descriptions</source>
        <translation>Udskriv &amp;tekstuelle postbeskrivelser</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>C&amp;ourse name</source>
        <translation>Bane&amp;navn</translation>
    </message>
    <message>
        <source>No. of co&amp;mpetitors (teams)</source>
        <translation>Antal &amp;deltagere (hold)</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Indtast venligst et positivt heltal.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Indtast venligst et heltal mellem %1 og %2.</translation>
    </message>
</context>
<context>
    <name>ConsistencyCheckView</name>
    <message>
        <source>Consistency checking</source>
        <translation>Konsistenskontrol</translation>
    </message>
    <message>
        <source>&amp;Recheck</source>
        <translation>Kontroller &amp;igen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>No errors found.</source>
        <translation>Ingen fejl fundet.</translation>
    </message>
</context>
<context>
    <name>ControlDescriptionsPage</name>
    <message>
        <source>Enable control descriptions when printing</source>
        <translation>Medtag postbeskrivelser ved udskrivning</translation>
    </message>
    <message>
        <source>Enable control descriptions when plotting</source>
        <translation>Medtag postbeskrivelser ved plotning</translation>
    </message>
    <message>
        <source>Origin of control descriptions and course name (mm)</source>
        <translation>Origo for postbeskrivelser og banenavn (mm)</translation>
    </message>
    <message>
        <source>East:</source>
        <translation>Øst:</translation>
    </message>
    <message>
        <source>North:</source>
        <translation>Nord:</translation>
    </message>
    <message>
        <source>Box width (mm):</source>
        <translation>Feltbredde (mm):</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Indtast et tal mellem %1 og %2.</translation>
    </message>
    <message>
        <source>Control descriptions</source>
        <translation>Postbeskrivelser</translation>
    </message>
</context>
<context>
    <name>CourseEditView</name>
    <message>
        <source>Use calculated length</source>
        <translation>Brug beregnet længde</translation>
    </message>
    <message>
        <source>Print as text</source>
        <translation>Udskriv som tekst</translation>
    </message>
    <message>
        <source>&amp;Insert -&gt;</source>
        <translation>&amp;Indsæt -&gt;</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Climb</source>
        <translation>Stigning</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>Relay branch controls</source>
        <translation>Stafetgaflingsposter</translation>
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
        <translation>Deltagere:</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Indtast højst %1 tegn.</translation>
    </message>
    <message>
        <source>&lt;- De&amp;lete</source>
        <translation>&lt;- &amp;Slet</translation>
    </message>
</context>
<context>
    <name>DocumentManager</name>
    <message>
        <source>Event%1</source>
        <translation>Løb%1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Event Files (*.wcd)</source>
        <translation>Løbsfiler (*.wcd)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>EventDescriptionDialog</name>
    <message>
        <source>Enter Event Description</source>
        <translation>Indtast løbsbeskrivelse</translation>
    </message>
    <message>
        <source>Event name :</source>
        <translation>Løbets navn :</translation>
    </message>
    <message>
        <source>Map Scale :</source>
        <translation>Kortmålestok :</translation>
    </message>
</context>
<context>
    <name>EventView</name>
    <message>
        <source>Controls:</source>
        <translation>Poster:</translation>
    </message>
    <message>
        <source>Courses:</source>
        <translation>Baner:</translation>
    </message>
    <message>
        <source>Classes:</source>
        <translation>Klasser:</translation>
    </message>
</context>
<context>
    <name>FontsPage</name>
    <message>
        <source>&amp;Listings</source>
        <translation>&amp;Lister</translation>
    </message>
    <message>
        <source>&amp;Page header</source>
        <translation>&amp;Sidehoved</translation>
    </message>
    <message>
        <source>Control desc. &amp;header</source>
        <translation>Postbeskr. &amp;hoved</translation>
    </message>
    <message>
        <source>Control desc. &amp;numbers</source>
        <translation>Postbeskr. &amp;numre</translation>
    </message>
    <message>
        <source>Control desc. &amp;dimensions</source>
        <translation>Postbeskr. &amp;dimensioner</translation>
    </message>
    <message>
        <source>Control n&amp;umbers</source>
        <translation>P&amp;ostnumre</translation>
    </message>
    <message>
        <source>Textual control desc.</source>
        <translation>Postbeskr. i tekst</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; cannot be kept in the settings: a font name may have at most 32 characters and no backslash. Please choose another font.</source>
        <translation>Skrifttypen &quot;%1&quot; kan ikke gemmes i indstillingerne: et skrifttypenavn må højst have 32 tegn og ingen omvendt skråstreg. Vælg venligst en anden skrifttype.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pkt</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>fed</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>kursiv</translation>
    </message>
    <message>
        <source>Fonts settings</source>
        <translation>Skrifttyper</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Orvane Help</source>
        <translation>Orvane-hjælp</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>Create a new event</source>
        <translation>Opret et nyt løb</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Åbn...</translation>
    </message>
    <message>
        <source>Open an existing event</source>
        <translation>Åbn et eksisterende løb</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message>
        <source>Save the active event</source>
        <translation>Gem det aktive løb</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Gem s&amp;om...</translation>
    </message>
    <message>
        <source>Save the active event with a new name</source>
        <translation>Gem det aktive løb under et nyt navn</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Close the active event</source>
        <translation>Luk det aktive løb</translation>
    </message>
    <message>
        <source>Check &amp;event</source>
        <translation>&amp;Kontroller løb</translation>
    </message>
    <message>
        <source>Check the active event for consistency</source>
        <translation>Kontroller det aktive løb for uoverensstemmelser</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Udskriv...</translation>
    </message>
    <message>
        <source>Print the active listing</source>
        <translation>Udskriv den aktive oversigt</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Vis ud&amp;skrift</translation>
    </message>
    <message>
        <source>Show the printed pages of the active listing</source>
        <translation>Vis de udskrevne sider af den aktive oversigt</translation>
    </message>
    <message>
        <source>Event specific sett&amp;ings...</source>
        <translation>Løbsspecifikke &amp;indstillinger...</translation>
    </message>
    <message>
        <source>Change the settings of the active event</source>
        <translation>Ret indstillingerne for det aktive løb</translation>
    </message>
    <message>
        <source>Edit event &amp;data...</source>
        <translation>Rediger løbs&amp;data...</translation>
    </message>
    <message>
        <source>Change the name and map scale of the active event</source>
        <translation>Ret navn og kortmålestok for det aktive løb</translation>
    </message>
    <message>
        <source>Co&amp;mmon settings...</source>
        <translation>&amp;Fælles indstillinger...</translation>
    </message>
    <message>
        <source>Change the settings that apply to every event</source>
        <translation>Ret de indstillinger, der gælder for alle løb</translation>
    </message>
    <message>
        <source>Open this event</source>
        <translation>Åbn dette løb</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Quit the program; asks to save modified events</source>
        <translation>Afslut programmet; spørger, om ændrede løb skal gemmes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopier</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Kopier det markerede til udklipsholderen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Sæt &amp;ind</translation>
    </message>
    <message>
        <source>Insert what the clipboard holds</source>
        <translation>Indsæt indholdet af udklipsholderen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Slet det markerede</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>O&amp;mdøb...</translation>
    </message>
    <message>
        <source>Give the edited record a new name</source>
        <translation>Giv det redigerede element et nyt navn</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Opdater</translation>
    </message>
    <message>
        <source>Show the active window afresh</source>
        <translation>Vis det aktive vindue på ny</translation>
    </message>
    <message>
        <source>&amp;New control...</source>
        <translation>&amp;Ny post...</translation>
    </message>
    <message>
        <source>Add a control to the active event</source>
        <translation>Tilføj en post til det aktive løb</translation>
    </message>
    <message>
        <source>&amp;New course...</source>
        <translation>&amp;Ny bane...</translation>
    </message>
    <message>
        <source>Add a course to the active event</source>
        <translation>Tilføj en bane til det aktive løb</translation>
    </message>
    <message>
        <source>&amp;New class...</source>
        <translation>&amp;Ny klasse...</translation>
    </message>
    <message>
        <source>Add a class to the active event</source>
        <translation>Tilføj en klasse til det aktive løb</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Overlappet</translation>
    </message>
    <message>
        <source>Arrange the windows so that they overlap</source>
        <translation>Arranger vinduerne, så de overlapper hinanden</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Side om side</translation>
    </message>
    <message>
        <source>Arrange the windows side by side</source>
        <translation>Arranger vinduerne side om side</translation>
    </message>
    <message>
        <source>&amp;About Orvane...</source>
        <translation>&amp;Om Orvane...</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version</source>
        <translation>Vis programmets navn og version</translation>
    </message>
    <message>
        <source>&amp;First record</source>
        <translation>&amp;Første element</translation>
    </message>
    <message>
        <source>Edit the first record of the list</source>
        <translation>Rediger listens første element</translation>
    </message>
    <message>
        <source>&amp;Previous record</source>
        <translation>F&amp;orrige element</translation>
    </message>
    <message>
        <source>Edit the previous record of the list</source>
        <translation>Rediger listens forrige element</translation>
    </message>
    <message>
        <source>&amp;Next record</source>
        <translation>&amp;Næste element</translation>
    </message>
    <message>
        <source>Edit the next record of the list</source>
        <translation>Rediger listens næste element</translation>
    </message>
    <message>
        <source>&amp;Last record</source>
        <translation>&amp;Sidste element</translation>
    </message>
    <message>
        <source>Edit the last record of the list</source>
        <translation>Rediger listens sidste element</translation>
    </message>
    <message>
        <source>All controls &amp;listing</source>
        <translation>&amp;Liste over alle poster</translation>
    </message>
    <message>
        <source>Display a listing of all controls</source>
        <translation>Vis en liste over alle poster</translation>
    </message>
    <message>
        <source>Control/course dia&amp;gram</source>
        <translation>Post/bane-&amp;diagram</translation>
    </message>
    <message>
        <source>Display a diagram of control/course relationships</source>
        <translation>Vis et diagram over sammenhængen mellem poster og baner</translation>
    </message>
    <message>
        <source>&amp;All courses listing</source>
        <translation>&amp;Liste over alle baner</translation>
    </message>
    <message>
        <source>Display a listing of all courses</source>
        <translation>Vis en liste over alle baner</translation>
    </message>
    <message>
        <source>Relay &amp;Course Variations</source>
        <translation>Stafet&amp;banevarianter</translation>
    </message>
    <message>
        <source>Display a listing of all relay Course Variations</source>
        <translation>Vis en liste over alle stafetbanevarianter</translation>
    </message>
    <message>
        <source>Relay &amp;Team Combinations</source>
        <translation>Stafet&amp;holdkombinationer</translation>
    </message>
    <message>
        <source>Display a listing of all relay Team Combinations</source>
        <translation>Vis en liste over alle stafetholdkombinationer</translation>
    </message>
    <message>
        <source>All classes listing</source>
        <translation>Liste over alle klasser</translation>
    </message>
    <message>
        <source>Display a listing of all classes</source>
        <translation>Vis en liste over alle klasser</translation>
    </message>
    <message>
        <source>Predefined &amp;punches listing</source>
        <translation>Oversigt over &amp;foruddefinerede klippetænger</translation>
    </message>
    <message>
        <source>Display a listing of the predefined punches</source>
        <translation>Vis en oversigt over de foruddefinerede klippetænger</translation>
    </message>
    <message>
        <source>About Orvane</source>
        <translation>Om Orvane</translation>
    </message>
    <message>
        <source>Orvane %1

Planning of orienteering events: controls, courses and classes, control descriptions, control cards and course maps.</source>
        <translation>Orvane %1

Planlægning af orienteringsløb: poster, baner og klasser, postbeskrivelser, kontrolkort og banekort.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>Cl&amp;ass</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>S&amp;ymboler</translation>
    </message>
    <message>
        <source>&amp;New Symbol...</source>
        <translation>&amp;Nyt symbol...</translation>
    </message>
    <message>
        <source>&amp;Open Symbol...</source>
        <translation>&amp;Åbn symbol...</translation>
    </message>
    <message>
        <source>&amp;Delete Symbol...</source>
        <translation>&amp;Slet symbol...</translation>
    </message>
    <message>
        <source>&amp;All symbols</source>
        <translation>&amp;Alle symboler</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Vindue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboler</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>Close the active window</source>
        <translation>Luk det aktive vindue</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>Luk &amp;alle</translation>
    </message>
    <message>
        <source>Close every window; asks to save modified events</source>
        <translation>Luk alle vinduer; spørger, om ændrede løb skal gemmes</translation>
    </message>
    <message>
        <source>Orvane &amp;Help</source>
        <translation>Orvane-&amp;hjælp</translation>
    </message>
    <message>
        <source>Show the user guide</source>
        <translation>Vis brugervejledningen</translation>
    </message>
    <message>
        <source>Co&amp;ntrol</source>
        <translation>&amp;Post</translation>
    </message>
    <message>
        <source>Co&amp;urse</source>
        <translation>&amp;Bane</translation>
    </message>
    <message>
        <source>Recor&amp;d</source>
        <translation>&amp;Element</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Fortryd</translation>
    </message>
    <message>
        <source>Take back the last change to the active event</source>
        <translation>Fortryd den seneste ændring af det aktive løb</translation>
    </message>
    <message>
        <source>Red&amp;o</source>
        <translation>&amp;Gentag</translation>
    </message>
    <message>
        <source>Make the last change taken back again</source>
        <translation>Gentag den senest fortrudte ændring</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Fortryd %1</translation>
    </message>
    <message>
        <source>Red&amp;o %1</source>
        <translation>&amp;Gentag %1</translation>
    </message>
</context>
<context>
    <name>MarginsPage</name>
    <message>
        <source>&amp;Left :</source>
        <translation>&amp;Venstre :</translation>
    </message>
    <message>
        <source>&amp;Right :</source>
        <translation>&amp;Højre :</translation>
    </message>
    <message>
        <source>&amp;Top :</source>
        <translation>&amp;Top :</translation>
    </message>
    <message>
        <source>&amp;Bottom :</source>
        <translation>&amp;Bund :</translation>
    </message>
    <message>
        <source>The margin settings are effective for control descriptions and listings printouts.</source>
        <translation>Marginindstillingerne gælder for udskrifter af postbeskrivelser og lister.</translation>
    </message>
    <message>
        <source>Course layouts are placed on the page by the page origin of the event specific settings instead.</source>
        <translation>Banetegninger placeres i stedet på siden efter sideorigo i de løbsspecifikke indstillinger.</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Page margins</source>
        <translation>Sidemargener</translation>
    </message>
</context>
<context>
    <name>NewRecordDialog</name>
    <message>
        <source>New control</source>
        <translation>Ny post</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Kode:</translation>
    </message>
    <message>
        <source>New course</source>
        <translation>Ny bane</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>New class</source>
        <translation>Ny klasse</translation>
    </message>
</context>
<context>
    <name>ObjectEditView</name>
    <message>
        <source>First record</source>
        <translation>Første post</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Forrige post</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Næste post</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Sidste post</translation>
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
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Paste control</source>
        <translation>Indsæt post</translation>
    </message>
    <message>
        <source>Paste course</source>
        <translation>Indsæt bane</translation>
    </message>
    <message>
        <source>Paste class</source>
        <translation>Indsæt klasse</translation>
    </message>
    <message>
        <source>Rename course</source>
        <translation>Omdøb bane</translation>
    </message>
    <message>
        <source>Rename class</source>
        <translation>Omdøb klasse</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Kode:</translation>
    </message>
    <message>
        <source>Course name:</source>
        <translation>Banenavn:</translation>
    </message>
    <message>
        <source>Class name:</source>
        <translation>Klassenavn:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Navn:</translation>
    </message>
</context>
<context>
    <name>RecordClipboard</name>
    <message>
        <source>Cannot paste.  The copied records on the clipboard are incomplete or damaged, so nothing was pasted.</source>
        <translation>Kan ikke indsætte.  De kopierede poster i udklipsholderen er ufuldstændige eller beskadigede, så intet blev indsat.</translation>
    </message>
</context>
<context>
    <name>SelectSymbolDialog</name>
    <message>
        <source>Select Symbol</source>
        <translation>Vælg symbol</translation>
    </message>
    <message>
        <source>Number of symbols: %d</source>
        <translation>Antal symboler: %d</translation>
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
        <translation>&amp;Symbolkode :</translation>
    </message>
    <message>
        <source>&amp;Danish title :</source>
        <translation>&amp;Dansk titel :</translation>
    </message>
    <message>
        <source>S&amp;wedish title :</source>
        <translation>S&amp;vensk titel :</translation>
    </message>
    <message>
        <source>&amp;English title :</source>
        <translation>&amp;Engelsk titel :</translation>
    </message>
    <message>
        <source>&amp;French title :</source>
        <translation>&amp;Fransk titel :</translation>
    </message>
    <message>
        <source>&amp;Italian title :</source>
        <translation>&amp;Italiensk titel :</translation>
    </message>
    <message>
        <source>&amp;German title :</source>
        <translation>&amp;Tysk titel :</translation>
    </message>
    <message>
        <source>&amp;Australian title :</source>
        <translation>&amp;Australsk titel :</translation>
    </message>
    <message>
        <source>Scale :</source>
        <translation>Skala :</translation>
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
        <translation>F&amp;orstør</translation>
    </message>
    <message>
        <source>S&amp;hrink</source>
        <translation>For&amp;mindsk</translation>
    </message>
    <message>
        <source>&amp;Read...</source>
        <translation>&amp;Læs...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Sæt i&amp;nd</translation>
    </message>
    <message>
        <source>MetaFile size : %d</source>
        <translation>MetaFil-størrelse : %d</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Læs</translation>
    </message>
    <message>
        <source>wmf files (*.wmf);;All files (*.*)</source>
        <translation>wmf-filer (*.wmf);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>This text holds characters the symbol file cannot store.</source>
        <translation>Teksten indeholder tegn, som symbolfilen ikke kan gemme.</translation>
    </message>
    <message>
        <source>Please enter a symbol code.</source>
        <translation>Angiv en symbolkode.</translation>
    </message>
    <message>
        <source>The library already holds a symbol with the code &quot;%1&quot;.</source>
        <translation>Biblioteket har allerede et symbol med koden &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Please give the symbol a picture: read a placeable metafile or paste one.</source>
        <translation>Giv symbolet et billede: læs en placeable metafil eller sæt en ind.</translation>
    </message>
    <message>
        <source>Apply s&amp;cale</source>
        <translation>Anvend s&amp;kala</translation>
    </message>
</context>
</TS>
