<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>XArchiveDownload</name>
    <message>
        <source>No asset from data source</source>
        <translation>No asset from data source</translation>
    </message>
</context>
<context>
    <name>XArchiveUpload</name>
    <message>
        <source>Upload aborted</source>
        <translation>Upload aborted</translation>
    </message>
    <message>
        <source>No asset from data source</source>
        <translation>No asset from data source</translation>
    </message>
    <message>
        <source>Can&apos;t get the assets</source>
        <translation>Can&apos;t get the assets</translation>
    </message>
    <message>
        <source>Upload aborted due to lost internet connection</source>
        <translation>Upload aborted due to lost internet connection</translation>
    </message>
    <message>
        <source>the item is not found: %1</source>
        <translation>the item is not found: %1</translation>
    </message>
    <message>
        <source>The asset doesn&apos;t exist: %1 file: %2</source>
        <translation>The asset doesn&apos;t exist: %1 file: %2</translation>
    </message>
    <message>
        <source>Cannot update the asset: %1</source>
        <translation>Cannot update the asset: %1</translation>
    </message>
    <message>
        <source> (from: %1 to: %2)</source>
        <translation> (from: %1 to: %2)</translation>
    </message>
    <message>
        <source>Cannot end to upload the asset: %1</source>
        <translation>Cannot end to upload the asset: %1</translation>
    </message>
    <message>
        <source>The store keeps asking for the asset again: %1</source>
        <translation>The store keeps asking for the asset again: %1</translation>
    </message>
    <message>
        <source>Cannot remove the asset: %1</source>
        <translation>Cannot remove the asset: %1</translation>
    </message>
    <message>
        <source>upload aborted, sent: %1 &lt; %2</source>
        <translation>upload aborted, sent: %1 &lt; %2</translation>
    </message>
    <message>
        <source>Cannot finish to update the file</source>
        <translation>Cannot finish to update the file</translation>
    </message>
</context>
<context>
    <name>XCommandStack</name>
    <message>
        <source>Can&apos;t Undo</source>
        <extracomment>Edit menu entry, disabled: nothing to undo</extracomment>
        <translation>Can&apos;t Undo</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: take back the last change</extracomment>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Edit menu entry: take back the last change (a verb, capitalised like the other entries)</extracomment>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Can&apos;t Redo</source>
        <extracomment>Edit menu entry, disabled: nothing to redo</extracomment>
        <translation>Can&apos;t Redo</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: make the change taken back again</extracomment>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Edit menu entry: make the change taken back again (a verb, capitalised like the other entries)</extracomment>
        <translation>Redo</translation>
    </message>
</context>
</TS>
