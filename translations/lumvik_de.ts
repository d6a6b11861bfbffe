<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Captions</name>
    <message>
        <source> - Saved</source>
        <translation> - Gespeichert</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop notes program: a small toolbar window and one window per note.</source>
        <translation>Ein Notizprogramm für den Desktop: ein kleines Werkzeugleistenfenster und ein Fenster je Notiz.</translation>
    </message>
    <message>
        <source>Make a new note, in the copy of Lumvik that runs for this program folder, or in this one once it has started.</source>
        <translation>Eine neue Notiz anlegen: in dem Lumvik, das für diesen Programmordner schon läuft, sonst in diesem, sobald es gestartet ist.</translation>
    </message>
    <message>
        <source>Note files to open, as Open Note opens them, once Lumvik has started. When Lumvik already runs for this program folder, that copy opens them and this one ends.</source>
        <translation>Notizdateien, die nach dem Start von Lumvik geöffnet werden, wie „Notiz öffnen“ sie öffnet. Läuft Lumvik für diesen Programmordner schon, öffnet jenes sie, und dieses endet.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[DATEI...]</translation>
    </message>
</context>
<context>
    <name>DateEntry</name>
    <message>
        <source>The date %1 is not a valid date.</source>
        <translation>Das Datum %1 ist kein gültiges Datum.</translation>
    </message>
    <message>
        <source>It must be in the format of mm/dd/yy.</source>
        <translation>Es muss die Form mm/dd/yy haben (Monat/Tag/Jahr).</translation>
    </message>
    <message>
        <source>Dates should be in the format of mm/dd/yy.</source>
        <translation>Ein Datum wird in der Form mm/dd/yy eingegeben (Monat/Tag/Jahr).</translation>
    </message>
    <message>
        <source>Today is a recognized non-date word.</source>
        <translation>Das Wort „today“ steht für das heutige Datum.</translation>
    </message>
    <message>
        <source>Invalid date</source>
        <translation>Ungültiges Datum</translation>
    </message>
</context>
<context>
    <name>DeleteNote</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1.</source>
        <translation>Soll %1 wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>The file %1 could not be deleted.</source>
        <translation>Die Datei %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Not deleted</source>
        <translation>Nicht gelöscht</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1 wurde gelöscht.</translation>
    </message>
    <message>
        <source>File Deleted</source>
        <translation>Datei gelöscht</translation>
    </message>
</context>
<context>
    <name>FindResults</name>
    <message>
        <source>** No title on note **</source>
        <translation>** Notiz ohne Titel **</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>There was a problem opening the .SAV file &apos;%1&apos;. Error %2 : %3</source>
        <translation>Beim Öffnen der .SAV-Datei „%1“ ist ein Problem aufgetreten. Fehler %2: %3</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>** No title on note **</source>
        <translation>** Notiz ohne Titel **</translation>
    </message>
    <message>
        <source> (Saved)</source>
        <translation> (gespeichert)</translation>
    </message>
    <message>
        <source> - No title information</source>
        <translation> - Kein Titel</translation>
    </message>
    <message>
        <source>There are no active notes.</source>
        <translation>Es sind keine Notizen offen.</translation>
    </message>
    <message>
        <source>No Notes</source>
        <translation>Keine Notizen</translation>
    </message>
    <message>
        <source>There are no notes saved.</source>
        <translation>Es sind keine Notizen gespeichert.</translation>
    </message>
</context>
<context>
    <name>NamedFiles</name>
    <message numerus="yes">
        <source>%n file(s) could not be opened:</source>
        <translation>
            <numerusform>%n Datei konnte nicht geöffnet werden:</numerusform>
            <numerusform>%n Dateien konnten nicht geöffnet werden:</numerusform>
        </translation>
    </message>
    <message>
        <source>The log names all %1.</source>
        <translation>Das Protokoll nennt alle %1.</translation>
    </message>
    <message>
        <source>%1 (Error %2)</source>
        <translation>%1 (Fehler %2)</translation>
    </message>
</context>
<context>
    <name>NoteFonts</name>
    <message>
        <source>Would you like to change all the current notes to reflect the font changes?</source>
        <translation>Soll die geänderte Schrift auch für alle offenen Notizen gelten?</translation>
    </message>
    <message>
        <source>Change current?</source>
        <translation>Offene Notizen ändern?</translation>
    </message>
</context>
<context>
    <name>NoteOpen</name>
    <message>
        <source>There was an error setting up the fonts.</source>
        <translation>Beim Einrichten der Schrift ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Font Name : </source>
        <translation>Schriftart: </translation>
    </message>
    <message>
        <source>Font Size : </source>
        <translation>Schriftgröße: </translation>
    </message>
    <message>
        <source>Font Bold : </source>
        <translation>Fett: </translation>
    </message>
    <message>
        <source>Font Italic : </source>
        <translation>Kursiv: </translation>
    </message>
    <message>
        <source>True</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1 is not opened: it holds %2 MB, and a note file may hold at most %3 MB.</source>
        <translation>%1 wird nicht geöffnet: Die Datei hat %2 MB, eine Notizdatei darf höchstens %3 MB haben.</translation>
    </message>
</context>
<context>
    <name>NoteSaving</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>%1 already exists, would you like to overwrite it?</source>
        <translation>%1 existiert bereits. Soll die Datei überschrieben werden?</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Überschreiben?</translation>
    </message>
    <message>
        <source>The note cannot be saved as %1, because the name holds a double quote (&quot;).</source>
        <translation>Die Notiz kann nicht als %1 gespeichert werden, weil der Name ein doppeltes Anführungszeichen (&quot;) enthält.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Note %1 could not be saved to %2.</source>
        <translation>Notiz %1 konnte nicht in %2 gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since this note was opened or last saved. Overwrite it with this note?</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit diese Notiz geöffnet oder zuletzt gespeichert wurde. Mit dieser Notiz überschreiben?</translation>
    </message>
    <message>
        <source>Changed on disk</source>
        <translation>Auf der Festplatte geändert</translation>
    </message>
    <message>
        <source>Note %1 is not saved, save before exit?</source>
        <translation>Notiz %1 ist nicht gespeichert. Vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>Speichern?</translation>
    </message>
    <message>
        <source>The note would hold %1 MB, and a note file may hold at most %2 MB.</source>
        <translation>Die Notiz hätte %1 MB, eine Notizdatei darf höchstens %2 MB haben.</translation>
    </message>
</context>
<context>
    <name>OpenCommands</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open all %1 notes?</source>
        <translation>Alle %1 Notizen öffnen?</translation>
    </message>
    <message>
        <source>Please enter a date for the notes.</source>
        <translation>Bitte ein Datum für die Notizen eingeben.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>The printer %1 did not take the document.</source>
        <translation>Der Drucker %1 hat das Dokument nicht angenommen.</translation>
    </message>
    <message>
        <source>the document could not be ended</source>
        <translation>das Dokument konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>it was not written whole</source>
        <translation>sie wurde nicht vollständig geschrieben</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The printer %1 did not take a new page.</source>
        <translation>Der Drucker %1 hat keine neue Seite angenommen.</translation>
    </message>
    <message>
        <source>The printer %1 cannot print.</source>
        <translation>Der Drucker %1 kann nicht drucken.</translation>
    </message>
    <message>
        <source>No printer and no file was chosen to print to.</source>
        <translation>Es wurde weder ein Drucker noch eine Datei zum Drucken gewählt.</translation>
    </message>
    <message>
        <source>The printer %1 is not available.</source>
        <translation>Der Drucker %1 ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>The recovery copy would hold %1 MB, and a copy may hold at most %2 MB.</source>
        <translation>Die Wiederherstellungskopie hätte %1 MB, eine Kopie darf höchstens %2 MB haben.</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Note %1 is too large for a recovery copy: if the program ends before the note is saved, its changes are lost.</source>
        <translation>Notiz %1 ist zu groß für eine Wiederherstellungskopie: Endet das Programm, bevor die Notiz gespeichert ist, gehen ihre Änderungen verloren.</translation>
    </message>
    <message>
        <source>No recovery copy</source>
        <translation>Keine Wiederherstellungskopie</translation>
    </message>
</context>
<context>
    <name>RecoveryNote</name>
    <message numerus="yes">
        <source>%n note(s) that were not saved when the program last ended have been brought back.</source>
        <translation>
            <numerusform>%n Notiz, die beim letzten Programmende nicht gespeichert war, wurde wiederhergestellt.</numerusform>
            <numerusform>%n Notizen, die beim letzten Programmende nicht gespeichert waren, wurden wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) could not be brought back: %1. The copies are kept where they are.</source>
        <translation>
            <numerusform>%n Notiz konnte nicht wiederhergestellt werden: %1. Die Kopie bleibt, wo sie ist.</numerusform>
            <numerusform>%n Notizen konnten nicht wiederhergestellt werden: %1. Die Kopien bleiben, wo sie sind.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies of unsaved notes cannot be kept, so a crash would lose what was typed since the last save.</source>
        <translation>Von ungespeicherten Notizen können keine Kopien angelegt werden; bei einem Absturz ginge verloren, was seit dem letzten Speichern geschrieben wurde.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Lumvik does not start: it cannot make sure that it runs only once for this program folder, and a second copy would start the log anew and save over the notes of the first.</source>
        <translation>Lumvik startet nicht: Es kann nicht sicherstellen, dass es für diesen Programmordner nur einmal läuft, und eine zweite Instanz würde das Protokoll neu beginnen und die Notizen der ersten überschreiben.</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Neither the program folder nor the per-user folder can be written, so notes cannot be saved there and no log is kept.</source>
        <translation>Weder in den Programmordner noch in den Benutzerordner kann geschrieben werden. Notizen können dort nicht gespeichert werden, und es wird kein Protokoll geführt.</translation>
    </message>
    <message>
        <source>a system folder, where nothing is written</source>
        <translation>ein Systemordner, in den nichts geschrieben wird</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>nicht beschreibbar</translation>
    </message>
</context>
<context>
    <name>TitleDate</name>
    <message>
        <source>Enter a title less than 30 characters.</source>
        <translation>Einen Titel mit weniger als 30 Zeichen eingeben.</translation>
    </message>
    <message>
        <source>New Title</source>
        <translation>Neuer Titel</translation>
    </message>
    <message>
        <source>The title is greater than 30 characters... going to truncate it, dorkball.</source>
        <translation>Der Titel ist länger als 30 Zeichen ... er wird gekürzt, du Schussel.</translation>
    </message>
    <message>
        <source>Title too long</source>
        <translation>Titel zu lang</translation>
    </message>
    <message>
        <source>Please enter a date to associate this note with. Dates are normally set for the day that the note is important for.</source>
        <translation>Bitte ein Datum für diese Notiz eingeben. Meist ist das der Tag, für den die Notiz wichtig ist.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>ToolTray</name>
    <message>
        <source>&amp;New Note</source>
        <translation>&amp;Neue Notiz</translation>
    </message>
    <message>
        <source>&amp;Find Notes</source>
        <translation>Notizen &amp;suchen</translation>
    </message>
    <message>
        <source>&amp;Open Note...</source>
        <translation>Notiz ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar Window</source>
        <translation>&amp;Werkzeugleiste anzeigen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Dabbit!</source>
        <translation>Über Dabbit!</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>If you like this program and want to send comments, or would like to be notified of changes, send email to:</source>
        <translation>Wenn Ihnen dieses Programm gefällt und Sie etwas dazu sagen oder über Änderungen informiert werden möchten, schreiben Sie eine E-Mail an:</translation>
    </message>
    <message>
        <source>Lumvik is free: there is nothing to pay and no donation to make.</source>
        <translation>Lumvik ist kostenlos: Es gibt nichts zu bezahlen und nichts zu spenden.</translation>
    </message>
    <message>
        <source>Letters are welcome too, at:</source>
        <translation>Briefe sind ebenfalls willkommen, an:</translation>
    </message>
    <message>
        <source>Please distribute me</source>
        <translation>Bitte weitergeben</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find Notes</source>
        <translation>Notizen suchen</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>Gesuchte &amp;Wörter:</translation>
    </message>
    <message>
        <source>Reading notes…</source>
        <translation>Notizen werden gelesen …</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The notes of %1 could not be read (Error %2 : %3)</source>
        <translation>Die Notizen in %1 konnten nicht gelesen werden (Fehler %2: %3)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Notes found</source>
        <translation>Gefundene Notizen</translation>
    </message>
    <message>
        <source>No saved note holds these words.</source>
        <translation>Keine gespeicherte Notiz enthält diese Wörter.</translation>
    </message>
</context>
<context>
    <name>frmIcon</name>
    <message>
        <source>Customize Toolbar</source>
        <translation>Werkzeugleiste anpassen</translation>
    </message>
    <message>
        <source>Not In ToolBar</source>
        <translation>Nicht in der Leiste</translation>
    </message>
    <message>
        <source>In ToolBar</source>
        <translation>In der Leiste</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Custom settings menu</source>
        <translation>Menü „Anpassen“</translation>
    </message>
    <message>
        <source>Open note menu</source>
        <translation>Menü „Öffnen“</translation>
    </message>
    <message>
        <source>Take off the toolbar</source>
        <translation>Aus der Leiste nehmen</translation>
    </message>
    <message>
        <source>Put on the toolbar</source>
        <translation>In die Leiste setzen</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Open notes</source>
        <translation>Notizen öffnen</translation>
    </message>
</context>
<context>
    <name>frmList</name>
    <message>
        <source>Active notes</source>
        <translation>Offene Notizen</translation>
    </message>
</context>
<context>
    <name>frmNote</name>
    <message>
        <source>&amp;Always on Top</source>
        <translation>&amp;Immer im Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Colour</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>&amp;Gelb</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>Gr&amp;ün</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blau</translation>
    </message>
    <message>
        <source>&amp;Pink</source>
        <translation>&amp;Rosa</translation>
    </message>
    <message>
        <source>&amp;Orange</source>
        <translation>&amp;Orange</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Anpassen</translation>
    </message>
    <message>
        <source>&amp;Date Marker</source>
        <translation>&amp;Datumsmarke</translation>
    </message>
    <message>
        <source>Change &amp;Font</source>
        <translation>&amp;Schrift ändern</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>Print Note</source>
        <translation>Notiz drucken</translation>
    </message>
    <message>
        <source>Save Note</source>
        <translation>Notiz speichern</translation>
    </message>
    <message>
        <source>Save Note As...</source>
        <translation>Notiz speichern unter...</translation>
    </message>
    <message>
        <source>Cut Text</source>
        <translation>Text ausschneiden</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Schrift ändern</translation>
    </message>
    <message>
        <source>Note text</source>
        <translation>Notiztext</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>Weitere Knöpfe</translation>
    </message>
</context>
<context>
    <name>frmSaved</name>
    <message>
        <source>Saved Notes History</source>
        <translation>Verlauf der gespeicherten Notizen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Saved notes</source>
        <translation>Gespeicherte Notizen</translation>
    </message>
</context>
<context>
    <name>frmSett</name>
    <message>
        <source>Save notes as I type</source>
        <translation>Notizen beim Tippen speichern</translation>
    </message>
    <message>
        <source>Reopen notes where they were</source>
        <translation>Notizen an ihrem alten Platz wieder öffnen</translation>
    </message>
    <message>
        <source>Show an icon in the system tray</source>
        <translation>Symbol im Systembereich der Leiste anzeigen</translation>
    </message>
    <message>
        <source>This desktop has no system tray to show the icon in.</source>
        <translation>Diese Arbeitsumgebung hat keinen Systembereich für das Symbol.</translation>
    </message>
    <message>
        <source>Start Lumvik when I log in</source>
        <translation>Lumvik bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Open today&apos;s notes on startup</source>
        <translation>Notizen von heute beim Start öffnen</translation>
    </message>
    <message>
        <source>Beep on daily notes</source>
        <translation>Bei Notizen von heute einen Ton ausgeben</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>frmTool</name>
    <message>
        <source>New note</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>Extras: open, save, arrange and list notes</source>
        <translation>Extras: Notizen öffnen, speichern, anordnen und auflisten</translation>
    </message>
    <message>
        <source>Exit (right-click: show the active notes)</source>
        <translation>Beenden (Rechtsklick: offene Notizen anzeigen)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Open notes</source>
        <translation>Notizen öffnen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>O&amp;pen Note</source>
        <translation>&amp;Notiz öffnen</translation>
    </message>
    <message>
        <source>Op&amp;en All notes</source>
        <translation>&amp;Alle Notizen öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Date Specific Notes</source>
        <translation>Notizen eines &amp;Datums öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>All Notes</source>
        <translation>Alle Notizen</translation>
    </message>
    <message>
        <source>All Notes (not confirm)</source>
        <translation>Alle Notizen (ohne Rückfrage)</translation>
    </message>
    <message>
        <source>&amp;Close All Notes</source>
        <translation>Alle Notizen s&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Find Notes</source>
        <translation>Notizen s&amp;uchen</translation>
    </message>
    <message>
        <source>&amp;Delete Saved Note</source>
        <translation>Gespeicherte Notiz &amp;löschen</translation>
    </message>
    <message>
        <source>Note &amp;Info</source>
        <translation>Notiz&amp;info</translation>
    </message>
    <message>
        <source>&amp;Display Saved Notes</source>
        <translation>&amp;Gespeicherte Notizen anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Active Notes</source>
        <translation>&amp;Offene Notizen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Manipulate Note</source>
        <translation>Notizen &amp;anordnen</translation>
    </message>
    <message>
        <source>&amp;Cascade All Notes</source>
        <translation>Alle Notizen &amp;überlappend anordnen</translation>
    </message>
    <message>
        <source>&amp;Minimize All Notes</source>
        <translation>Alle Notizen &amp;minimieren</translation>
    </message>
    <message>
        <source>&amp;Normalize All Notes</source>
        <translation>Alle Notizen &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>An&amp;passen</translation>
    </message>
    <message>
        <source>Note Default Text &amp;Font</source>
        <translation>Standard&amp;schrift der Notizen</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Customize &amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste anpassen</translation>
    </message>
    <message>
        <source>Abo&amp;ut</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>%1 %2.%3 - 32 bit</source>
        <translation>%1 %2.%3 - 32 Bit</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>modCommon</name>
    <message>
        <source>All files (*.*) | *.*|Save Files (*.sav) | *.sav</source>
        <translation>Alle Dateien (*.*) | *.*|Notizdateien (*.sav) | *.sav</translation>
    </message>
    <message>
        <source>Bad call in &apos;%1&apos;. Error (%2) : %3</source>
        <translation>Fehler in „%1“. Fehler (%2): %3</translation>
    </message>
</context>
<context>
    <name>note::FindBar</name>
    <message>
        <source>Find in note</source>
        <translation>In der Notiz suchen</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>note::NoteBar</name>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
    <message>
        <source>&amp;Open Copy</source>
        <translation>&amp;Kopie öffnen</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>&amp;Ausblenden</translation>
    </message>
    <message>
        <source>This note&apos;s file was changed on disk.</source>
        <translation>Die Datei dieser Notiz wurde auf der Festplatte geändert.</translation>
    </message>
    <message>
        <source>This note&apos;s file is no longer on disk.</source>
        <translation>Die Datei dieser Notiz ist nicht mehr auf der Festplatte.</translation>
    </message>
    <message>
        <source>A conflicting copy of this note came from another machine: </source>
        <translation>Von einem anderen Rechner kam eine abweichende Kopie dieser Notiz: </translation>
    </message>
</context>
<context>
    <name>platform::Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lesen hinter dem Dateiende</translation>
    </message>
    <message>
        <source>Bad file name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Druckerfehler</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Abbrechen wurde gewählt.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
    <message>
        <source>%1 is answered by another user (uid %2)</source>
        <translation>%1 wird von einem anderen Benutzer beantwortet (UID %2)</translation>
    </message>
    <message>
        <source>%1: cannot be created</source>
        <translation>%1: kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot be read (it is not a regular file)</source>
        <translation>kann nicht gelesen werden (keine reguläre Datei)</translation>
    </message>
    <message>
        <source>cannot be read (it is larger than a note file may be)</source>
        <translation>kann nicht gelesen werden (größer, als eine Notizdatei sein darf)</translation>
    </message>
    <message>
        <source>is cut short or damaged</source>
        <translation>ist abgeschnitten oder beschädigt</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>No longer a regular file</source>
        <translation>Keine reguläre Datei mehr</translation>
    </message>
    <message>
        <source>%1 is a link</source>
        <translation>%1 ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 has more than one name (a hard link)</source>
        <translation>%1 hat mehr als einen Namen (ein harter Link)</translation>
    </message>
    <message>
        <source>changed by another program while it was being saved</source>
        <translation>beim Speichern von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>%1: %2; what stood there is in %3</source>
        <translation>%1: %2; was dort stand, liegt jetzt in %3</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 may be written by other users (mode %2)</source>
        <translation>In %1 dürfen auch andere Benutzer schreiben (Modus %2)</translation>
    </message>
    <message>
        <source>%1 belongs to another user (uid %2)</source>
        <translation>%1 gehört einem anderen Benutzer (UID %2)</translation>
    </message>
    <message>
        <source>%1 may be reached by other users (mode %2)</source>
        <translation>%1 ist auch für andere Benutzer erreichbar (Modus %2)</translation>
    </message>
    <message>
        <source>%1 is not a socket</source>
        <translation>%1 ist kein Socket</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 is not a note file</source>
        <translation>%1 ist keine Notizdatei</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 belongs to another version of the program</source>
        <translation>%1 gehört zu einer anderen Version des Programms</translation>
    </message>
    <message>
        <source>%1 is in none of the folders %2</source>
        <translation>%1 ist in keinem der Ordner %2</translation>
    </message>
    <message>
        <source>Printing is not available: %1.</source>
        <translation>Drucken ist nicht verfügbar: %1.</translation>
    </message>
</context>
</TS>
