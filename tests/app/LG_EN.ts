<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="zh_CN">
<context>
    <name>MainGUI</name>
    <message>
        <source>参数</source>
        <translation>Parameters</translation>
    </message>
</context>
</TS>
