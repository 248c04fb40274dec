<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>SkinAccessibleControls</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SkinAnnounce</name>
    <message>
        <source>%1，%2</source>
        <extracomment>Two pieces of speech, the first without a mark of its own at its end.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1%2</source>
        <extracomment>Two pieces of speech, the first ending in a mark (&quot;Right!&quot; and &quot;Done: 1&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>SkinScreens</name>
    <message>
        <source>，</source>
        <extracomment>Between the pieces said as a screen arrives.</extracomment>
        <translation>, </translation>
    </message>
</context>
</TS>
