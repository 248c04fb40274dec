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
        <translation>Problems done and problems solved go back to 0.
The progress of each day stays.</translation>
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
        <translation>24 points</translation>
    </message>
    <message>
        <source>凑数</source>
        <translation>Number sum</translation>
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
        <translation>New</translation>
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
        <translation>Tap “New” for the next problem</translation>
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
    <name>TSingleInstance</name>
    <message>
        <source>Tallyo 已经在使用记录文件 %1，这次启动到此结束。
</source>
        <translation>Tallyo is already using the record file %1, so this start ends here.
</translation>
    </message>
</context>
</TS>
