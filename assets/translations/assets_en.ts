<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TallyoPictures</name>
    <message>
        <source>星星</source>
        <extracomment>Card back pattern: stars</extracomment>
        <translation>Stars</translation>
    </message>
    <message>
        <source>圆点</source>
        <extracomment>Card back pattern: dots</extracomment>
        <translation>Dots</translation>
    </message>
    <message>
        <source>条纹</source>
        <extracomment>Card back pattern: stripes</extracomment>
        <translation>Stripes</translation>
    </message>
    <message>
        <source>波浪</source>
        <extracomment>Card back pattern: waves</extracomment>
        <translation>Waves</translation>
    </message>
    <message>
        <source>格子</source>
        <extracomment>Card back pattern: checks</extracomment>
        <translation>Checks</translation>
    </message>
</context>
</TS>
