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
        <source>，</source>
        <extracomment>Between two pieces of speech that end without a mark of their own.</extracomment>
        <translation>, </translation>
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
