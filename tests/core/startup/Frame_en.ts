<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Frame</name>
    <message>
        <source>Hello</source>
        <translation>Frame (en)</translation>
    </message>
</context>
</TS>
