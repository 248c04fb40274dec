<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ProgressBars</name>
    <message>
        <source>做题和答对的柱状图</source>
        <translation>Bars of the problems done and right</translation>
    </message>
</context>
<context>
    <name>ProgressExport</name>
    <message>
        <source>导出练习进度</source>
        <translation>Save the progress</translation>
    </message>
    <message>
        <source>练习进度.csv</source>
        <extracomment>The file name the save dialog offers.</extracomment>
        <translation>progress.csv</translation>
    </message>
    <message>
        <source>表格 (*.csv)</source>
        <extracomment>The save dialog&apos;s file type.</extracomment>
        <translation>Table (*.csv)</translation>
    </message>
    <message>
        <source>没有写完，磁盘空间可能不够</source>
        <translation>it could not be written to the end; the disk may be full</translation>
    </message>
    <message>
        <source>不能在这个文件夹里建立文件，请换一个文件夹</source>
        <translation>no file can be made in this folder; please choose another folder</translation>
    </message>
</context>
<context>
    <name>ProgressWording</name>
    <message>
        <source>M月d日</source>
        <extracomment>A date as the progress view shows it, a QDate format: M the month&apos;s number, MMM its short name, d the day (&quot;12月17日&quot;, &quot;Dec 17&quot;).</extracomment>
        <translation>MMM d</translation>
    </message>
    <message>
        <source>d日</source>
        <extracomment>The day under its bar in the chart, a QDate format: d the day of the month.</extracomment>
        <translation>d</translation>
    </message>
    <message>
        <source>%1小时%2分</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1小时</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>不到1分钟</source>
        <translation>under 1 min</translation>
    </message>
    <message>
        <source>%1分%2秒</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1分钟</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>24点</source>
        <translation>24 Points</translation>
    </message>
    <message>
        <source>凑数</source>
        <translation>Number Sum</translation>
    </message>
    <message>
        <source>%1：没有练习</source>
        <translation>%1: no practice</translation>
    </message>
    <message numerus="yes">
        <source>做了%n题</source>
        <translation>
            <numerusform>%n problem</numerusform>
            <numerusform>%n problems</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>答对%n题</source>
        <translation>
            <numerusform>%n right</numerusform>
            <numerusform>%n right</numerusform>
        </translation>
    </message>
    <message>
        <source>%1：%2，%3，用时%4</source>
        <extracomment>A day: its date, the problems dealt, solved, and the time.</extracomment>
        <translation>%1: %2, %3, time %4</translation>
    </message>
    <message numerus="yes">
        <source>提示%n次</source>
        <translation>
            <numerusform>%n hint</numerusform>
            <numerusform>%n hints</numerusform>
        </translation>
    </message>
    <message>
        <source>%1：%2，%3，%4，用时%5</source>
        <extracomment>A day: its date, the problems dealt, solved, the hints shown, and the time.</extracomment>
        <translation>%1: %2, %3, %4, time %5</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>做题</source>
        <extracomment>Column of the problems dealt on a day.</extracomment>
        <translation>Done</translation>
    </message>
    <message>
        <source>答对</source>
        <extracomment>Column of the problems solved on a day.</extracomment>
        <translation>Right</translation>
    </message>
    <message>
        <source>提示</source>
        <extracomment>Column of the hints shown on a day.</extracomment>
        <translation>Hints</translation>
    </message>
    <message>
        <source>用时</source>
        <extracomment>Column of the time played on a day.</extracomment>
        <translation>Time</translation>
    </message>
    <message>
        <source>没有练习</source>
        <translation>no practice</translation>
    </message>
    <message numerus="yes">
        <source>%1近%n天</source>
        <extracomment>The game and the days the summary adds up (&quot;24点近7天&quot;).</extracomment>
        <translation>
            <numerusform>%1, last %n day</numerusform>
            <numerusform>%1, last %n days</numerusform>
        </translation>
    </message>
    <message>
        <source>%1：</source>
        <extracomment>What the summary adds up, before its figures. The summary&apos;s phrases are joined as they are, a line breaking only between them: end each with the space that follows it.</extracomment>
        <translation>%1: </translation>
    </message>
    <message>
        <source>还没有练习</source>
        <translation>no practice yet</translation>
    </message>
    <message numerus="yes">
        <source>做了%n题，</source>
        <translation>
            <numerusform>%n problem, </numerusform>
            <numerusform>%n problems, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>答对%n题，</source>
        <translation>
            <numerusform>%n right, </numerusform>
            <numerusform>%n right, </numerusform>
        </translation>
    </message>
    <message>
        <source>正确率%1%，</source>
        <extracomment>The share of the problems dealt that were solved.</extracomment>
        <translation>%1% correct, </translation>
    </message>
    <message numerus="yes">
        <source>提示%n次，</source>
        <translation>
            <numerusform>%n hint, </numerusform>
            <numerusform>%n hints, </numerusform>
        </translation>
    </message>
    <message>
        <source>共%1</source>
        <extracomment>The time played over all the days.</extracomment>
        <translation>%1 in all</translation>
    </message>
    <message>
        <source>%1错题本：</source>
        <extracomment>The review list (错题本) of a game, before its figures; the phrases are joined as they are: end each with the space that follows it.</extracomment>
        <translation>%1 mistakes: </translation>
    </message>
    <message numerus="yes">
        <source>已学会%n题，</source>
        <translation>
            <numerusform>%n learned, </numerusform>
            <numerusform>%n learned, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>还有%n题要复习</source>
        <translation>
            <numerusform>%n to try again</numerusform>
            <numerusform>%n to try again</numerusform>
        </translation>
    </message>
    <message>
        <source>%1第一次错</source>
        <translation>first missed %1</translation>
    </message>
    <message numerus="yes">
        <source>错%n次</source>
        <translation>
            <numerusform>missed %n time</numerusform>
            <numerusform>missed %n times</numerusform>
        </translation>
    </message>
    <message>
        <source>今天复习</source>
        <translation>try again today</translation>
    </message>
    <message>
        <source>%1复习</source>
        <translation>try again %1</translation>
    </message>
    <message>
        <source>%1，%2，%3，%4</source>
        <extracomment>A row of the review list as one sentence: the hand, its first miss, the misses, its day.</extracomment>
        <translation>%1, %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>TChartsFactory</name>
    <message>
        <source>答对</source>
        <extracomment>The legend of the bars: the problems solved.</extracomment>
        <translation>Right</translation>
    </message>
    <message>
        <source>没答对</source>
        <extracomment>The legend of the bars: the problems dealt but not solved.</extracomment>
        <translation>Missed</translation>
    </message>
</context>
<context>
    <name>TProgressFrame</name>
    <message>
        <source>练习进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <extracomment>A choice of how many days the view shows.</extracomment>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>错题本</source>
        <extracomment>The review list: the problems the child missed, to practise again.</extracomment>
        <translation>Mistakes</translation>
    </message>
    <message>
        <source>每天的练习</source>
        <translation>Practice by day</translation>
    </message>
    <message>
        <source>导出表格</source>
        <translation>Save as table</translation>
    </message>
    <message>
        <source>清除进度</source>
        <translation>Clear progress</translation>
    </message>
    <message>
        <source>%1练习进度。%2</source>
        <extracomment>Said as the view arrives on the review list: the game, then the list&apos;s line.</extracomment>
        <translation>%1 progress. %2</translation>
    </message>
    <message>
        <source>%1练习进度。本周</source>
        <extracomment>Said as the view arrives, before what this week adds up to.</extracomment>
        <translation>%1 progress. This week</translation>
    </message>
    <message>
        <source>请确认</source>
        <translation>Please confirm</translation>
    </message>
    <message>
        <source>确定要把这道题移出错题本吗?</source>
        <translation>Take this problem off the mistakes list?</translation>
    </message>
    <message>
        <source>%1
移除后这道题不再复习。</source>
        <translation>%1
It will not come back to try again.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>不要移除</source>
        <translation>Keep it</translation>
    </message>
    <message>
        <source>这道题还在错题本里</source>
        <translation>The problem stays on the mistakes list</translation>
    </message>
    <message>
        <source>已从错题本移除</source>
        <translation>Taken off the mistakes list</translation>
    </message>
    <message>
        <source>确定要清除%1的练习进度吗?</source>
        <translation>Clear the progress of %1?</translation>
    </message>
    <message>
        <source>每天的练习进度都将删除。
已做题数和解答正确会保留。</source>
        <translation>Every day&apos;s progress will be deleted.
The counters of problems done and right stay.</translation>
    </message>
    <message>
        <source>不要清除</source>
        <translation>Don&apos;t clear</translation>
    </message>
</context>
<context>
    <name>TProgressReviewList</name>
    <message>
        <source>还没有错题
没做出来的题会记在这里，过几天再练一练。</source>
        <translation>No mistakes yet
Problems you could not solve are kept here to try again in a few days.</translation>
    </message>
    <message>
        <source>%1，</source>
        <extracomment>The first miss of a hand, before how often it was missed (joined as they are: end it with the space that follows it).</extracomment>
        <translation>%1, </translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>移除 %1</source>
        <extracomment>The remove button of a row, as a screen reader names it: the hand follows.</extracomment>
        <translation>Remove %1</translation>
    </message>
</context>
</TS>
