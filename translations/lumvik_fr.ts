<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Captions</name>
    <message>
        <source> - Saved</source>
        <translation> - Enregistrée</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop notes program: a small toolbar window and one window per note.</source>
        <translation>Un programme de notes pour le bureau&#xa0;: une petite fenêtre de barre d’outils et une fenêtre par note.</translation>
    </message>
    <message>
        <source>Make a new note, in the copy of Lumvik that runs for this program folder, or in this one once it has started.</source>
        <translation>Créer une nouvelle note, dans l’exemplaire de Lumvik déjà lancé pour ce dossier de programme, ou dans celui-ci une fois démarré.</translation>
    </message>
    <message>
        <source>Note files to open, as Open Note opens them, once Lumvik has started. When Lumvik already runs for this program folder, that copy opens them and this one ends.</source>
        <translation>Fichiers de notes à ouvrir, comme les ouvre «&#xa0;Ouvrir une note&#xa0;», une fois Lumvik démarré. Si Lumvik est déjà lancé pour ce dossier de programme, c’est lui qui les ouvre et celui-ci se termine.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[FICHIER...]</translation>
    </message>
</context>
<context>
    <name>DateEntry</name>
    <message>
        <source>The date %1 is not a valid date.</source>
        <translation>La date %1 n’est pas une date valide.</translation>
    </message>
    <message>
        <source>It must be in the format of mm/dd/yy.</source>
        <translation>Elle doit être au format mm/dd/yy (mois/jour/année).</translation>
    </message>
    <message>
        <source>Dates should be in the format of mm/dd/yy.</source>
        <translation>Les dates s’écrivent au format mm/dd/yy (mois/jour/année).</translation>
    </message>
    <message>
        <source>Today is a recognized non-date word.</source>
        <translation>Le mot «&#xa0;today&#xa0;» désigne la date du jour.</translation>
    </message>
    <message>
        <source>Invalid date</source>
        <translation>Date non valide</translation>
    </message>
</context>
<context>
    <name>DeleteNote</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1.</source>
        <translation>Voulez-vous vraiment supprimer %1&#xa0;?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>The file %1 could not be deleted.</source>
        <translation>Le fichier %1 n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Not deleted</source>
        <translation>Non supprimé</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1 a été supprimé.</translation>
    </message>
    <message>
        <source>File Deleted</source>
        <translation>Fichier supprimé</translation>
    </message>
</context>
<context>
    <name>FindResults</name>
    <message>
        <source>** No title on note **</source>
        <translation>** Note sans titre **</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>There was a problem opening the .SAV file &apos;%1&apos;. Error %2 : %3</source>
        <translation>Un problème est survenu à l’ouverture du fichier .SAV «&#xa0;%1&#xa0;». Erreur %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>** No title on note **</source>
        <translation>** Note sans titre **</translation>
    </message>
    <message>
        <source> (Saved)</source>
        <translation> (enregistrée)</translation>
    </message>
    <message>
        <source> - No title information</source>
        <translation> - Sans titre</translation>
    </message>
    <message>
        <source>There are no active notes.</source>
        <translation>Aucune note n’est ouverte.</translation>
    </message>
    <message>
        <source>No Notes</source>
        <translation>Aucune note</translation>
    </message>
    <message>
        <source>There are no notes saved.</source>
        <translation>Aucune note n’est enregistrée.</translation>
    </message>
</context>
<context>
    <name>NamedFiles</name>
    <message numerus="yes">
        <source>%n file(s) could not be opened:</source>
        <translation>
            <numerusform>%n fichier n’a pas pu être ouvert&#xa0;:</numerusform>
            <numerusform>%n fichiers n’ont pas pu être ouverts&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>The log names all %1.</source>
        <translation>Le journal les nomme tous les %1.</translation>
    </message>
    <message>
        <source>%1 (Error %2)</source>
        <translation>%1 (erreur %2)</translation>
    </message>
</context>
<context>
    <name>NoteFonts</name>
    <message>
        <source>Would you like to change all the current notes to reflect the font changes?</source>
        <translation>Voulez-vous appliquer la nouvelle police à toutes les notes ouvertes&#xa0;?</translation>
    </message>
    <message>
        <source>Change current?</source>
        <translation>Modifier les notes ouvertes&#xa0;?</translation>
    </message>
</context>
<context>
    <name>NoteOpen</name>
    <message>
        <source>There was an error setting up the fonts.</source>
        <translation>Une erreur est survenue lors de la mise en place de la police.</translation>
    </message>
    <message>
        <source>Font Name : </source>
        <translation>Police&#xa0;: </translation>
    </message>
    <message>
        <source>Font Size : </source>
        <translation>Taille&#xa0;: </translation>
    </message>
    <message>
        <source>Font Bold : </source>
        <translation>Gras&#xa0;: </translation>
    </message>
    <message>
        <source>Font Italic : </source>
        <translation>Italique&#xa0;: </translation>
    </message>
    <message>
        <source>True</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>%1 is not opened: it holds %2 MB, and a note file may hold at most %3 MB.</source>
        <translation>%1 n’est pas ouvert&#xa0;: il fait %2&#xa0;Mo, et un fichier de note ne peut dépasser %3&#xa0;Mo.</translation>
    </message>
</context>
<context>
    <name>NoteSaving</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>%1 already exists, would you like to overwrite it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The note cannot be saved as %1, because the name holds a double quote (&quot;).</source>
        <translation>La note ne peut pas être enregistrée sous %1, car le nom contient un guillemet droit (&quot;).</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non enregistrée</translation>
    </message>
    <message>
        <source>Note %1 could not be saved to %2.</source>
        <translation>La note %1 n’a pas pu être enregistrée dans %2.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since this note was opened or last saved. Overwrite it with this note?</source>
        <translation>%1 a été modifié par un autre programme depuis l’ouverture ou le dernier enregistrement de cette note. Le remplacer par cette note&#xa0;?</translation>
    </message>
    <message>
        <source>Changed on disk</source>
        <translation>Modifié sur le disque</translation>
    </message>
    <message>
        <source>Note %1 is not saved, save before exit?</source>
        <translation>La note %1 n’est pas enregistrée. L’enregistrer avant de la fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Save?</source>
        <translation>Enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>The note would hold %1 MB, and a note file may hold at most %2 MB.</source>
        <translation>La note ferait %1&#xa0;Mo, et un fichier de note ne peut dépasser %2&#xa0;Mo.</translation>
    </message>
</context>
<context>
    <name>OpenCommands</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open all %1 notes?</source>
        <translation>Ouvrir les %1 notes&#xa0;?</translation>
    </message>
    <message>
        <source>Please enter a date for the notes.</source>
        <translation>Veuillez saisir une date pour les notes.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>The printer %1 did not take the document.</source>
        <translation>L’imprimante %1 n’a pas accepté le document.</translation>
    </message>
    <message>
        <source>the document could not be ended</source>
        <translation>le document n’a pas pu être terminé</translation>
    </message>
    <message>
        <source>it was not written whole</source>
        <translation>il n’a pas été écrit en entier</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Le fichier %1 ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The printer %1 did not take a new page.</source>
        <translation>L’imprimante %1 n’a pas accepté de nouvelle page.</translation>
    </message>
    <message>
        <source>The printer %1 cannot print.</source>
        <translation>L’imprimante %1 ne peut pas imprimer.</translation>
    </message>
    <message>
        <source>No printer and no file was chosen to print to.</source>
        <translation>Aucune imprimante ni aucun fichier n’a été choisi pour l’impression.</translation>
    </message>
    <message>
        <source>The printer %1 is not available.</source>
        <translation>L’imprimante %1 n’est pas disponible.</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>The recovery copy would hold %1 MB, and a copy may hold at most %2 MB.</source>
        <translation>La copie de récupération ferait %1&#xa0;Mo, et une copie ne peut dépasser %2&#xa0;Mo.</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Note %1 is too large for a recovery copy: if the program ends before the note is saved, its changes are lost.</source>
        <translation>La note %1 est trop grande pour une copie de récupération&#xa0;: si le programme s’arrête avant qu’elle soit enregistrée, ses modifications seront perdues.</translation>
    </message>
    <message>
        <source>No recovery copy</source>
        <translation>Pas de copie de récupération</translation>
    </message>
</context>
<context>
    <name>RecoveryNote</name>
    <message numerus="yes">
        <source>%n note(s) that were not saved when the program last ended have been brought back.</source>
        <translation>
            <numerusform>%n note qui n’était pas enregistrée à la dernière fermeture du programme a été récupérée.</numerusform>
            <numerusform>%n notes qui n’étaient pas enregistrées à la dernière fermeture du programme ont été récupérées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) could not be brought back: %1. The copies are kept where they are.</source>
        <translation>
            <numerusform>%n note n’a pas pu être récupérée&#xa0;: %1. La copie est conservée là où elle se trouve.</numerusform>
            <numerusform>%n notes n’ont pas pu être récupérées&#xa0;: %1. Les copies sont conservées là où elles se trouvent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copies of unsaved notes cannot be kept, so a crash would lose what was typed since the last save.</source>
        <translation>Les notes non enregistrées ne peuvent pas être copiées&#xa0;: un plantage ferait perdre ce qui a été saisi depuis le dernier enregistrement.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Lumvik does not start: it cannot make sure that it runs only once for this program folder, and a second copy would start the log anew and save over the notes of the first.</source>
        <translation>Lumvik ne démarre pas&#xa0;: il ne peut pas s’assurer qu’il ne tourne qu’une fois pour ce dossier de programme, et une seconde instance recommencerait le journal et écraserait les notes de la première.</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Neither the program folder nor the per-user folder can be written, so notes cannot be saved there and no log is kept.</source>
        <translation>Ni le dossier du programme ni le dossier de l’utilisateur ne sont accessibles en écriture&#xa0;: les notes ne peuvent pas y être enregistrées et aucun journal n’est tenu.</translation>
    </message>
    <message>
        <source>a system folder, where nothing is written</source>
        <translation>un dossier système, où rien n’est écrit</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>non accessible en écriture</translation>
    </message>
</context>
<context>
    <name>TitleDate</name>
    <message>
        <source>Enter a title less than 30 characters.</source>
        <translation>Saisissez un titre de moins de 30 caractères.</translation>
    </message>
    <message>
        <source>New Title</source>
        <translation>Nouveau titre</translation>
    </message>
    <message>
        <source>The title is greater than 30 characters... going to truncate it, dorkball.</source>
        <translation>Le titre dépasse 30 caractères... je le coupe, banane.</translation>
    </message>
    <message>
        <source>Title too long</source>
        <translation>Titre trop long</translation>
    </message>
    <message>
        <source>Please enter a date to associate this note with. Dates are normally set for the day that the note is important for.</source>
        <translation>Veuillez saisir une date à associer à cette note. On choisit en général le jour pour lequel la note compte.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>ToolTray</name>
    <message>
        <source>&amp;New Note</source>
        <translation>&amp;Nouvelle note</translation>
    </message>
    <message>
        <source>&amp;Find Notes</source>
        <translation>&amp;Rechercher des notes</translation>
    </message>
    <message>
        <source>&amp;Open Note...</source>
        <translation>&amp;Ouvrir une note...</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar Window</source>
        <translation>Afficher la &amp;barre d’outils</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Dabbit!</source>
        <translation>À propos de Dabbit!</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>If you like this program and want to send comments, or would like to be notified of changes, send email to:</source>
        <translation>Si ce programme vous plaît et que vous voulez faire part de vos remarques, ou être prévenu des changements, écrivez à&#xa0;:</translation>
    </message>
    <message>
        <source>Lumvik is free: there is nothing to pay and no donation to make.</source>
        <translation>Lumvik est gratuit&#xa0;: il n’y a rien à payer et aucun don à faire.</translation>
    </message>
    <message>
        <source>Letters are welcome too, at:</source>
        <translation>Les lettres sont aussi les bienvenues, à l’adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Please distribute me</source>
        <translation>Faites-moi connaître</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find Notes</source>
        <translation>Rechercher des notes</translation>
    </message>
    <message>
        <source>Find &amp;words:</source>
        <translation>&amp;Mots à rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Reading notes…</source>
        <translation>Lecture des notes…</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The notes of %1 could not be read (Error %2 : %3)</source>
        <translation>Les notes de %1 n’ont pas pu être lues (erreur %2&#xa0;: %3)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Notes found</source>
        <translation>Notes trouvées</translation>
    </message>
    <message>
        <source>No saved note holds these words.</source>
        <translation>Aucune note enregistrée ne contient ces mots.</translation>
    </message>
</context>
<context>
    <name>frmIcon</name>
    <message>
        <source>Customize Toolbar</source>
        <translation>Personnaliser la barre d’outils</translation>
    </message>
    <message>
        <source>Not In ToolBar</source>
        <translation>Hors de la barre</translation>
    </message>
    <message>
        <source>In ToolBar</source>
        <translation>Dans la barre</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Custom settings menu</source>
        <translation>Menu Personnaliser</translation>
    </message>
    <message>
        <source>Open note menu</source>
        <translation>Menu Ouvrir</translation>
    </message>
    <message>
        <source>Take off the toolbar</source>
        <translation>Retirer de la barre</translation>
    </message>
    <message>
        <source>Put on the toolbar</source>
        <translation>Placer dans la barre</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Open notes</source>
        <translation>Ouvrir des notes</translation>
    </message>
</context>
<context>
    <name>frmList</name>
    <message>
        <source>Active notes</source>
        <translation>Notes ouvertes</translation>
    </message>
</context>
<context>
    <name>frmNote</name>
    <message>
        <source>&amp;Always on Top</source>
        <translation>Toujours &amp;au premier plan</translation>
    </message>
    <message>
        <source>&amp;Colour</source>
        <translation>&amp;Couleur</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>&amp;Jaune</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Bleu</translation>
    </message>
    <message>
        <source>&amp;Pink</source>
        <translation>&amp;Rose</translation>
    </message>
    <message>
        <source>&amp;Orange</source>
        <translation>&amp;Orange</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personnaliser</translation>
    </message>
    <message>
        <source>&amp;Date Marker</source>
        <translation>Repère de &amp;date</translation>
    </message>
    <message>
        <source>Change &amp;Font</source>
        <translation>Changer la &amp;police</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titre</translation>
    </message>
    <message>
        <source>Print Note</source>
        <translation>Imprimer la note</translation>
    </message>
    <message>
        <source>Save Note</source>
        <translation>Enregistrer la note</translation>
    </message>
    <message>
        <source>Save Note As...</source>
        <translation>Enregistrer la note sous...</translation>
    </message>
    <message>
        <source>Cut Text</source>
        <translation>Couper le texte</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Coller le texte</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Changer la police</translation>
    </message>
    <message>
        <source>Note text</source>
        <translation>Texte de la note</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>Autres boutons</translation>
    </message>
</context>
<context>
    <name>frmSaved</name>
    <message>
        <source>Saved Notes History</source>
        <translation>Historique des notes enregistrées</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Saved notes</source>
        <translation>Notes enregistrées</translation>
    </message>
</context>
<context>
    <name>frmSett</name>
    <message>
        <source>Save notes as I type</source>
        <translation>Enregistrer les notes pendant la saisie</translation>
    </message>
    <message>
        <source>Reopen notes where they were</source>
        <translation>Rouvrir les notes à leur place</translation>
    </message>
    <message>
        <source>Show an icon in the system tray</source>
        <translation>Afficher une icône dans la zone de notification</translation>
    </message>
    <message>
        <source>This desktop has no system tray to show the icon in.</source>
        <translation>Ce bureau n’a pas de zone de notification où afficher l’icône.</translation>
    </message>
    <message>
        <source>Start Lumvik when I log in</source>
        <translation>Démarrer Lumvik à l’ouverture de session</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Open today&apos;s notes on startup</source>
        <translation>Ouvrir les notes du jour au démarrage</translation>
    </message>
    <message>
        <source>Beep on daily notes</source>
        <translation>Bip pour les notes du jour</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>frmTool</name>
    <message>
        <source>New note</source>
        <translation>Nouvelle note</translation>
    </message>
    <message>
        <source>Extras: open, save, arrange and list notes</source>
        <translation>Extras&#xa0;: ouvrir, enregistrer, disposer et lister les notes</translation>
    </message>
    <message>
        <source>Exit (right-click: show the active notes)</source>
        <translation>Quitter (clic droit&#xa0;: afficher les notes ouvertes)</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Open notes</source>
        <translation>Ouvrir des notes</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>O&amp;pen Note</source>
        <translation>Ouvrir une &amp;note</translation>
    </message>
    <message>
        <source>Op&amp;en All notes</source>
        <translation>Ouvrir &amp;toutes les notes</translation>
    </message>
    <message>
        <source>Open &amp;Date Specific Notes</source>
        <translation>Ouvrir les notes d’une &amp;date</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>All Notes</source>
        <translation>Toutes les notes</translation>
    </message>
    <message>
        <source>All Notes (not confirm)</source>
        <translation>Toutes les notes (sans confirmation)</translation>
    </message>
    <message>
        <source>&amp;Close All Notes</source>
        <translation>&amp;Fermer toutes les notes</translation>
    </message>
    <message>
        <source>&amp;Find Notes</source>
        <translation>&amp;Rechercher des notes</translation>
    </message>
    <message>
        <source>&amp;Delete Saved Note</source>
        <translation>&amp;Supprimer une note enregistrée</translation>
    </message>
    <message>
        <source>Note &amp;Info</source>
        <translation>&amp;Informations sur les notes</translation>
    </message>
    <message>
        <source>&amp;Display Saved Notes</source>
        <translation>Afficher les notes &amp;enregistrées</translation>
    </message>
    <message>
        <source>Show &amp;Active Notes</source>
        <translation>Afficher les notes &amp;ouvertes</translation>
    </message>
    <message>
        <source>&amp;Manipulate Note</source>
        <translation>&amp;Disposer les notes</translation>
    </message>
    <message>
        <source>&amp;Cascade All Notes</source>
        <translation>Toutes les notes en &amp;cascade</translation>
    </message>
    <message>
        <source>&amp;Minimize All Notes</source>
        <translation>&amp;Réduire toutes les notes</translation>
    </message>
    <message>
        <source>&amp;Normalize All Notes</source>
        <translation>Re&amp;staurer toutes les notes</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Personnaliser</translation>
    </message>
    <message>
        <source>Note Default Text &amp;Font</source>
        <translation>&amp;Police par défaut des notes</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Para&amp;mètres</translation>
    </message>
    <message>
        <source>Customize &amp;Toolbar</source>
        <translation>Personnaliser la &amp;barre d’outils</translation>
    </message>
    <message>
        <source>Abo&amp;ut</source>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>%1 %2.%3 - 32 bit</source>
        <translation>%1 %2.%3 - 32 bits</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>modCommon</name>
    <message>
        <source>All files (*.*) | *.*|Save Files (*.sav) | *.sav</source>
        <translation>Tous les fichiers (*.*) | *.*|Fichiers de notes (*.sav) | *.sav</translation>
    </message>
    <message>
        <source>Bad call in &apos;%1&apos;. Error (%2) : %3</source>
        <translation>Appel incorrect dans «&#xa0;%1&#xa0;». Erreur (%2)&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>note::FindBar</name>
    <message>
        <source>Find in note</source>
        <translation>Rechercher dans la note</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>note::NoteBar</name>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Garder la mienne</translation>
    </message>
    <message>
        <source>&amp;Open Copy</source>
        <translation>&amp;Ouvrir la copie</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>This note&apos;s file was changed on disk.</source>
        <translation>Le fichier de cette note a été modifié sur le disque.</translation>
    </message>
    <message>
        <source>This note&apos;s file is no longer on disk.</source>
        <translation>Le fichier de cette note n’est plus sur le disque.</translation>
    </message>
    <message>
        <source>A conflicting copy of this note came from another machine: </source>
        <translation>Une copie en conflit de cette note est arrivée d’une autre machine&#xa0;: </translation>
    </message>
</context>
<context>
    <name>platform::Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument non valide</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Type incompatible</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Bad file name</source>
        <translation>Nom de fichier incorrect</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d’accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété non valide</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Erreur d’imprimante</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Annuler a été choisi.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erreur définie par l’application ou par l’objet</translation>
    </message>
    <message>
        <source>%1 is answered by another user (uid %2)</source>
        <translation>%1 reçoit la réponse d’un autre utilisateur (UID %2)</translation>
    </message>
    <message>
        <source>%1: cannot be created</source>
        <translation>%1&#xa0;: impossible de le créer</translation>
    </message>
    <message>
        <source>cannot be read (it is not a regular file)</source>
        <translation>ne peut pas être lu (ce n’est pas un fichier ordinaire)</translation>
    </message>
    <message>
        <source>cannot be read (it is larger than a note file may be)</source>
        <translation>ne peut pas être lu (plus grand que ne peut l’être un fichier de note)</translation>
    </message>
    <message>
        <source>is cut short or damaged</source>
        <translation>est tronqué ou endommagé</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>No longer a regular file</source>
        <translation>N’est plus un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is a link</source>
        <translation>%1 est un lien</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 has more than one name (a hard link)</source>
        <translation>%1 a plus d’un nom (un lien physique)</translation>
    </message>
    <message>
        <source>changed by another program while it was being saved</source>
        <translation>modifié par un autre programme pendant l’enregistrement</translation>
    </message>
    <message>
        <source>%1: %2; what stood there is in %3</source>
        <translation>%1&#xa0;: %2&#xa0;; ce qui s’y trouvait est dans %3</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>%1 may be written by other users (mode %2)</source>
        <translation>D’autres utilisateurs peuvent écrire dans %1 (mode %2)</translation>
    </message>
    <message>
        <source>%1 belongs to another user (uid %2)</source>
        <translation>%1 appartient à un autre utilisateur (UID %2)</translation>
    </message>
    <message>
        <source>%1 may be reached by other users (mode %2)</source>
        <translation>%1 est accessible à d’autres utilisateurs (mode %2)</translation>
    </message>
    <message>
        <source>%1 is not a socket</source>
        <translation>%1 n’est pas un socket</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Les paramètres n’ont pas pu être écrits dans %1.</translation>
    </message>
    <message>
        <source>%1 is not a note file</source>
        <translation>%1 n’est pas un fichier de note</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1&#xa0;: pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 belongs to another version of the program</source>
        <translation>%1 appartient à une autre version du programme</translation>
    </message>
    <message>
        <source>%1 is in none of the folders %2</source>
        <translation>%1 ne se trouve dans aucun des dossiers %2</translation>
    </message>
    <message>
        <source>Printing is not available: %1.</source>
        <translation>L’impression n’est pas disponible&#xa0;: %1.</translation>
    </message>
</context>
</TS>
