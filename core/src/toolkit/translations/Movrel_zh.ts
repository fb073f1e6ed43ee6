<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>XCommandStack</name>
    <message>
        <source>Can't Undo</source>
        <translation>无法复原</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>复原 %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>复原</translation>
    </message>
    <message>
        <source>Can't Redo</source>
        <translation>无法取消复原</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>取消复原 %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>取消复原</translation>
    </message>
</context>
</TS>
