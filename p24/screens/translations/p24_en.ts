<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>SpokenBoard</name>
    <message>
        <source>背面</source>
        <extracomment>the name of a card lying face down</extracomment>
        <translation>card back</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a card to tap: %1 the suit, %2 the number (&quot;5 of spades&quot;)</extracomment>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>%1，不可用</source>
        <extracomment>a card that cannot be tapped now: %1 the card</extracomment>
        <translation>%1, can&apos;t use now</translation>
    </message>
    <message>
        <source>%1，已选</source>
        <extracomment>the card picked as the step&apos;s first number: %1 the card</extracomment>
        <translation>%1, picked</translation>
    </message>
    <message>
        <source>已选 %1</source>
        <extracomment>said when a card is picked: %1 the card (&quot;Picked 8 of diamonds&quot;)</extracomment>
        <translation>Picked %1</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <extracomment>an operator chosen after a pick: %1 the pick said (&quot;Picked 8 of diamonds&quot;), %2 the operator</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>已撤消</source>
        <translation>Undone</translation>
    </message>
</context>
<context>
    <name>TFrame24</name>
    <message>
        <source>背面：%1</source>
        <extracomment>%1 the name of a card back&apos;s picture</extracomment>
        <translation>Card back: %1</translation>
    </message>
    <message>
        <source>撤消</source>
        <translation>Undo</translation>
    </message>
</context>
<context>
    <name>TFrameP24setup</name>
    <message>
        <source>24点</source>
        <translation>24 Points</translation>
    </message>
    <message>
        <source>凑数</source>
        <translation>Number Sum</translation>
    </message>
    <message>
        <source>自己练习</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>双人比赛</source>
        <translation>2 Players</translation>
    </message>
    <message>
        <source>小组比赛</source>
        <translation>Team Play</translation>
    </message>
    <message>
        <source>创建小组</source>
        <translation>New Team</translation>
    </message>
</context>
<context>
    <name>TPlay24Frame</name>
    <message>
        <source>&#x3000;&#x3000;1.本游戏中每题都能解。每一步计算结果只允许是正整数（包括0）。JQK分别代表11、12、13。</source>
        <translation>1. Every problem here can be solved. Each step must give a whole number (0 is fine, no minus numbers). J, Q and K are 11, 12 and 13.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;2.电脑随机出四张牌，每张牌只能使用也必须使用一次，组成三个算式，最后结果得24为胜。</source>
        <translation>2. The computer deals four cards. Use every card exactly once in three steps. You win when the last step makes 24.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;3.玩家点击牌、运算符、牌，组成一个算式，计算结果作为一张新牌显示。</source>
        <translation>3. Tap a card, a sign, then another card to make a step. The answer shows up as a new card.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;4.一题结束后，点击“换牌”开始新一题游戏。点击“看答案”可看到更多解法，查看后不能再答。</source>
        <translation>4. When a problem is over, tap &quot;New cards&quot; for the next one. Tap &quot;Answers&quot; to see more ways to solve it; after that you can&apos;t answer it any more.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;5.“二年级专用”难度限在表内乘除法。</source>
        <translation>5. &quot;Grade 2&quot; keeps times and divide inside the times tables.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;6.想不出来时点“提示”，按圈出的牌和运算符点下去。点上方的做题数可看“练习进度”。没做出来的题记在“错题本”里，点左上角的“复习”再做一遍。</source>
        <translation>6. Stuck? Tap &quot;Hint&quot; and tap the circled cards and signs. Tap the counters at the top to see your progress. Problems you did not solve go on your &quot;Mistakes&quot; list: tap &quot;Review&quot; at the top left to try them again.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;7.键盘：1-6点牌，+ - * /点运算符，退格键撤消，H提示，R复习，回车换牌，P练习进度，Esc返回。</source>
        <translation>7. Keys: 1-6 tap the cards, + - * / the signs, Backspace undoes, H gives a hint, R reviews, Enter deals new cards, P shows your progress, Esc goes back.</translation>
    </message>
    <message>
        <source>奖杯</source>
        <translation>Trophy</translation>
    </message>
    <message>
        <source>星星</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>奖牌</source>
        <translation>Medal</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>烟花</source>
        <translation>Fireworks</translation>
    </message>
    <message>
        <source>太棒了！</source>
        <translation>Great job!</translation>
    </message>
    <message>
        <source>真厉害！</source>
        <translation>Amazing!</translation>
    </message>
    <message>
        <source>你真棒！</source>
        <translation>You&apos;re a star!</translation>
    </message>
    <message>
        <source>答对啦！</source>
        <translation>That&apos;s right!</translation>
    </message>
    <message>
        <source>好极了！</source>
        <translation>Excellent!</translation>
    </message>
    <message>
        <source>24点练习</source>
        <translation>24 Points Practice</translation>
    </message>
    <message>
        <source>清除记录</source>
        <translation>Clear scores</translation>
    </message>
    <message>
        <source>收起</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>二年级专用</source>
        <translation>Grade 2</translation>
    </message>
    <message>
        <source>三张牌</source>
        <translation>3 cards</translation>
    </message>
    <message>
        <source>包含JQK</source>
        <translation>With J Q K</translation>
    </message>
    <message>
        <source>播放音效</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>滑动选择牌的背景</source>
        <translation>Slide to pick a card back</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>a success picture&apos;s name: %1 what it shows, %2 the praise written on it</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Words24</name>
    <message>
        <source>不能连续点二张牌！</source>
        <translation>Tap a sign between two cards!</translation>
    </message>
    <message>
        <source>先点数字！</source>
        <translation>Tap a number first!</translation>
    </message>
    <message>
        <source>计算结果只能是正整数！</source>
        <translation>The answer must be a whole number!</translation>
    </message>
    <message>
        <source>再想想哦！</source>
        <translation>Not 24. Try again!</translation>
    </message>
    <message>
        <source>本局已结束，请换牌再玩！</source>
        <translation>All done! Tap &quot;New cards&quot; to play on.</translation>
    </message>
    <message>
        <source>＋</source>
        <extracomment>plus sign between two numbers</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>－</source>
        <extracomment>minus sign between two numbers</extracomment>
        <translation>−</translation>
    </message>
    <message>
        <source>×</source>
        <extracomment>times sign between two numbers</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>÷</source>
        <extracomment>division sign between two numbers</extracomment>
        <translation>÷</translation>
    </message>
    <message>
        <source>加</source>
        <extracomment>the operator + said aloud</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>减</source>
        <extracomment>the operator − said aloud</extracomment>
        <translation>minus</translation>
    </message>
    <message>
        <source>乘</source>
        <extracomment>the operator × said aloud</extracomment>
        <translation>times</translation>
    </message>
    <message>
        <source>除</source>
        <extracomment>the operator ÷ said aloud</extracomment>
        <translation>divided by</translation>
    </message>
    <message>
        <source>黑桃</source>
        <translation>spades</translation>
    </message>
    <message>
        <source>红桃</source>
        <translation>hearts</translation>
    </message>
    <message>
        <source>梅花</source>
        <translation>clubs</translation>
    </message>
    <message>
        <source>方块</source>
        <translation>diamonds</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>suit and number</comment>
        <extracomment>a card said aloud: %1 the suit, %2 the number (&quot;8 of diamonds&quot;)</extracomment>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>between the cards of a hand said aloud</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>number and sign</comment>
        <extracomment>a step being built: %1 the first number, %2 the sign (&quot;3 +&quot;)</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1%2%3＝%4</source>
        <extracomment>a finished step: %1 first number, %2 sign, %3 second number, %4 result (&quot;3 + 5 = 8&quot;)</extracomment>
        <translation>%1 %2 %3 = %4</translation>
    </message>
    <message>
        <source>%1%2%3等于%4</source>
        <extracomment>a step said aloud: %1 first number, %2 the operator word, %3 second number, %4 result</extracomment>
        <translation>%1 %2 %3 equals %4</translation>
    </message>
    <message>
        <source>第一步：</source>
        <translation>Step 1: </translation>
    </message>
    <message>
        <source>第二步：</source>
        <translation>Step 2: </translation>
    </message>
    <message>
        <source>第一步：%1</source>
        <extracomment>%1 the step said aloud (&quot;3 plus 5 equals 8&quot;)</extracomment>
        <translation>Step 1: %1</translation>
    </message>
    <message>
        <source>第二步：%1</source>
        <translation>Step 2: %1</translation>
    </message>
    <message>
        <source>这样凑不成24，点撤消重来</source>
        <translation>Can&apos;t make 24 this way. Tap Undo.</translation>
    </message>
    <message>
        <source>提示：先松开%1</source>
        <extracomment>%1 a number or an operator the child picked and must tap again to let go</extracomment>
        <translation>Hint: tap %1 again first</translation>
    </message>
    <message>
        <source>提示：%1</source>
        <extracomment>%1 the step to make next (&quot;13 − 5 = 8&quot;)</extracomment>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>，</source>
        <extracomment>between the steps of an answer said aloud</extracomment>
        <translation>, </translation>
    </message>
</context>
</TS>
