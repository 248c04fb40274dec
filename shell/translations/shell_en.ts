<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ClearCountersBox</name>
    <message>
        <source>请确认</source>
        <translation>Please confirm</translation>
    </message>
    <message>
        <source>确定要清除练习信息吗?</source>
        <translation>Clear the practice record?</translation>
    </message>
    <message>
        <source>已做题数和解答正确都将清0。
每天的练习进度会保留。</source>
        <translation>Done and Right go back to 0.
Every day&apos;s progress stays.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>不要清除</source>
        <translation>Don&apos;t clear</translation>
    </message>
    <message>
        <source>记录没有清除</source>
        <translation>The record was not cleared</translation>
    </message>
    <message>
        <source>记录已清除</source>
        <translation>The record is cleared</translation>
    </message>
</context>
<context>
    <name>ErrorWording</name>
    <message>
        <source>那里有一个同名的文件夹</source>
        <translation>a folder of the same name is in the way</translation>
    </message>
    <message>
        <source>找不到它所在的文件夹</source>
        <translation>its folder cannot be found</translation>
    </message>
    <message>
        <source>没有写入的权限</source>
        <translation>there is no permission to write there</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>磁盘空间不够</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>系统不允许写入</source>
        <translation>the system does not allow writing there</translation>
    </message>
    <message>
        <source>无法保存到 %1：%2。</source>
        <translation>Could not save to %1: %2.</translation>
    </message>
    <message>
        <source>无法读取记录文件 %1，这次练习的成绩不会保存。</source>
        <translation>Could not read the record file %1. What is played this time will not be saved.</translation>
    </message>
    <message>
        <source>读不出原来的内容</source>
        <translation>what it held cannot be read</translation>
    </message>
    <message>
        <source>程序出了点问题，刚才的操作没有完成。游戏可以接着玩。</source>
        <translation>Something went wrong and the last step was not finished. You can keep playing.</translation>
    </message>
</context>
<context>
    <name>PracticeCounters</name>
    <message>
        <source>练习进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>练习进度（P）</source>
        <translation>Progress (P)</translation>
    </message>
    <message>
        <source>已做题数：</source>
        <translation>Done: </translation>
    </message>
    <message>
        <source>&#x3000;解答正确：</source>
        <translation>  Right: </translation>
    </message>
    <message>
        <source>用时</source>
        <translation>Time </translation>
    </message>
    <message>
        <source>秒</source>
        <translation> s</translation>
    </message>
</context>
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
    <name>TFrameLogin</name>
    <message>
        <source>登录</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Forgot password</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Sign up</translation>
    </message>
    <message>
        <source>第三方账号登录</source>
        <translation>Or sign in with</translation>
    </message>
    <message>
        <source>聊天</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Email</translation>
    </message>
</context>
<context>
    <name>TFrameMain</name>
    <message>
        <source>（暂无内容）</source>
        <translation>(Nothing here yet)</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>口算练习</source>
        <translation>Mental maths</translation>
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
        <source>拍照批卷</source>
        <translation>Photo marking</translation>
    </message>
    <message>
        <source>我的信息</source>
        <translation>My info</translation>
    </message>
</context>
<context>
    <name>TPracticeFrame</name>
    <message>
        <source>退出</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>换 牌</source>
        <translation>New cards</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>答案</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取 消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>答案已收起，%1</source>
        <translation>Answers closed. %1</translation>
    </message>
    <message numerus="yes">
        <source>一共有%n种答案</source>
        <translation>
            <numerusform>There is %n answer</numerusform>
            <numerusform>There are %n answers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPracticeModes</name>
    <message>
        <source>看答案</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>看好了</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>点「换 牌」再来一题</source>
        <translation>Tap &quot;New cards&quot; for the next problem</translation>
    </message>
</context>
<context>
    <name>TPracticeReview</name>
    <message>
        <source>复习</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>复习 %1/%2</source>
        <translation>Review %1/%2</translation>
    </message>
    <message>
        <source>复习 %1</source>
        <translation>Review %1</translation>
    </message>
    <message numerus="yes">
        <source>复习，%n题</source>
        <translation>
            <numerusform>Review, %n problem</numerusform>
            <numerusform>Review, %n problems</numerusform>
        </translation>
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
Done and Right stay.</translation>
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
<context>
    <name>TSingleInstance</name>
    <message>
        <source>Tallyo 已经在使用记录文件 %1，这次启动到此结束。
</source>
        <translation>Tallyo is already using the record file %1, so this start ends here.
</translation>
    </message>
</context>
</TS>
