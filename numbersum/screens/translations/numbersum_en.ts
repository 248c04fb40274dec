<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TFramePinshu</name>
    <message>
        <source>点选几个数，使和等于上面的数。</source>
        <extracomment>Under the target: what to do on this board.</extracomment>
        <translation>Tap cards to make this number.</translation>
    </message>
    <message>
        <source>答对了</source>
        <extracomment>The verdict&apos;s picture, a tick: the cards make the target.</extracomment>
        <translation>Right!</translation>
    </message>
    <message>
        <source>答错了</source>
        <extracomment>The verdict&apos;s picture, a cross: the cards went past the target.</extracomment>
        <translation>Oops, not right</translation>
    </message>
    <message>
        <source>已选 %1，一共%2</source>
        <extracomment>Read aloud at a tap: card %1 pushed, the pushed cards now add up to %2.</extracomment>
        <translation>Picked %1, total %2</translation>
    </message>
    <message>
        <source>放回 %1，一共%2</source>
        <extracomment>Read aloud at a tap: card %1 let go, the pushed cards now add up to %2.</extracomment>
        <translation>Put back %1, total %2</translation>
    </message>
    <message>
        <source>本题已结束，请换牌!</source>
        <extracomment>A tap on a finished puzzle: nothing more to do on it, deal a new one.</extracomment>
        <translation>This puzzle is done. Tap &quot;New cards&quot;!</translation>
    </message>
</context>
<context>
    <name>TPlayPinshuFrame</name>
    <message>
        <source>&#x3000;&#x3000;1.点击选择若干张牌，使它们的和等于上面的结果。</source>
        <translation>1. Tap some cards so that they add up to the number at the top.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;2.一题结束后，点击“换牌”开始新一题游戏。点击“看答案”可看到更多解法，查看后不能再答。</source>
        <translation>2. When a puzzle is done, tap &quot;New cards&quot; for the next one. Tap &quot;Answers&quot; to see every way to make the number; after that, this puzzle is over.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;3.可设置不同练习难度。</source>
        <translation>3. In &quot;Settings&quot; you can choose how hard the puzzles are.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;4.想不出来时点“提示”，按圈出的牌点下去。点上方的做题数可看“练习进度”。没做出来的题记在“错题本”里，点左上角的“复习”再做一遍。</source>
        <translation>4. Stuck? Tap &quot;Hint&quot; and tap the card with the ring. Tap the counters at the top to see your progress. Puzzles you did not solve go on your &quot;Mistakes&quot; list: tap &quot;Review&quot; at the top left to try them again.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;5.键盘：1-6点牌，H提示，R复习，回车换牌，P练习进度，Esc返回。</source>
        <translation>5. Keys: 1-6 tap a card, H hint, R review, Enter new cards, P progress, Esc back.</translation>
    </message>
    <message>
        <source>凑数练习</source>
        <extracomment>The name of the number-sum practice screen, also its title picture&apos;s.</extracomment>
        <translation>Number Sum Practice</translation>
    </message>
    <message>
        <source>清除练习记录</source>
        <extracomment>A button in the settings: the counters of this game go back to 0.</extracomment>
        <translation>Clear scores</translation>
    </message>
    <message>
        <source>很简单</source>
        <extracomment>The first of four levels, the easiest.</extracomment>
        <translation>Easiest</translation>
    </message>
    <message>
        <source>较简单</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>有点难</source>
        <translation>Harder</translation>
    </message>
    <message>
        <source>难度大</source>
        <extracomment>The last of four levels, the hardest.</extracomment>
        <translation>Hardest</translation>
    </message>
    <message>
        <source>自动换题</source>
        <translation>Auto next</translation>
    </message>
    <message>
        <source>播放音效</source>
        <translation>Sounds</translation>
    </message>
</context>
<context>
    <name>WordsSum</name>
    <message>
        <source>目标%1：%2</source>
        <extracomment>A number-sum puzzle: %1 is the number to make, %2 the cards to make it from.</extracomment>
        <translation>Target %1: %2</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Between two cards of a puzzle read aloud: &quot;2、3、1&quot; in Chinese.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>提示：点 %1</source>
        <extracomment>Hint under the cards: tap the card with the number %1.</extracomment>
        <translation>Hint: tap %1</translation>
    </message>
    <message>
        <source>提示：松开 %1 再试试</source>
        <extracomment>Hint under the cards: the pushed card %1 does not fit, tap it again to let it go.</extracomment>
        <translation>Hint: let go of %1 and try again</translation>
    </message>
    <message>
        <source>%1加%2</source>
        <extracomment>An answer read aloud, one number added at a time: &quot;2加8&quot;, then &quot;2加8加3&quot;.</extracomment>
        <translation>%1 plus %2</translation>
    </message>
</context>
</TS>
