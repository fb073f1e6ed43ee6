<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>XArchiveDownload</name>
    <message>
        <source>No asset from data source</source>
        <translation>Keine Ressource aus der Datenquelle</translation>
    </message>
</context>
<context>
    <name>XArchiveUpload</name>
    <message>
        <source>Upload aborted</source>
        <translation>Hochladen abgebrochen</translation>
    </message>
    <message>
        <source>No asset from data source</source>
        <translation>Keine Ressource aus der Datenquelle</translation>
    </message>
    <message>
        <source>Can&apos;t get the assets</source>
        <translation>Die Ressourcen sind nicht abrufbar</translation>
    </message>
    <message>
        <source>Upload aborted due to lost internet connection</source>
        <translation>Hochladen abgebrochen: Internetverbindung unterbrochen</translation>
    </message>
    <message>
        <source>the item is not found: %1</source>
        <translation>Eintrag nicht gefunden: %1</translation>
    </message>
    <message>
        <source>The asset doesn&apos;t exist: %1 file: %2</source>
        <translation>Die Ressource existiert nicht: %1, Datei: %2</translation>
    </message>
    <message>
        <source>Cannot update the asset: %1</source>
        <translation>Die Ressource lässt sich nicht aktualisieren: %1</translation>
    </message>
    <message>
        <source> (from: %1 to: %2)</source>
        <translation> (von: %1 nach: %2)</translation>
    </message>
    <message>
        <source>Cannot end to upload the asset: %1</source>
        <translation>Das Hochladen der Ressource lässt sich nicht abschließen: %1</translation>
    </message>
    <message>
        <source>The store keeps asking for the asset again: %1</source>
        <translation>Der Speicher fordert die Ressource immer wieder an: %1</translation>
    </message>
    <message>
        <source>Cannot remove the asset: %1</source>
        <translation>Die Ressource lässt sich nicht entfernen: %1</translation>
    </message>
    <message>
        <source>upload aborted, sent: %1 &lt; %2</source>
        <translation>Hochladen abgebrochen, gesendet: %1 &lt; %2</translation>
    </message>
    <message>
        <source>Cannot finish to update the file</source>
        <translation>Die Datei lässt sich nicht fertig aktualisieren</translation>
    </message>
</context>
<context>
    <name>XCommandStack</name>
    <message>
        <source>Can&apos;t Undo</source>
        <extracomment>Edit menu entry, disabled: nothing to undo</extracomment>
        <translation>Widerrufen nicht möglich</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: take back the last change</extracomment>
        <translation>%1 widerrufen</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Edit menu entry: take back the last change (a verb, capitalised like the other entries)</extracomment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Can&apos;t Redo</source>
        <extracomment>Edit menu entry, disabled: nothing to redo</extracomment>
        <translation>Wiederholen nicht möglich</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: make the change taken back again</extracomment>
        <translation>%1 wiederholen</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Edit menu entry: make the change taken back again (a verb, capitalised like the other entries)</extracomment>
        <translation>Wiederholen</translation>
    </message>
</context>
</TS>
