<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>XCommandStack</name>
    <message>
        <source>Can't Undo</source>
        <translation>Impossibile annullare</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Can't Redo</source>
        <translation>Impossibile ripetere</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ripeti</translation>
    </message>
</context>
</TS>
