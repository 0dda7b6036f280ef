<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="zh_CN">
<context>
    <name>BtnForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CCPAgreement</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>未知故障</source>
        <translation>Unknown fault</translation>
    </message>
    <message>
        <source>固件文件无法使用，未进行下载：</source>
        <translation>The firmware file cannot be used; nothing was downloaded: </translation>
    </message>
    <message>
        <source>建立通信中...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>数据线响应超时，请重新下载！</source>
        <translation>The data line did not answer in time, please download again!</translation>
    </message>
    <message>
        <source>下位机响应超时，请重新下载！</source>
        <translation>The ECU did not answer in time, please download again!</translation>
    </message>
    <message>
        <source>通信失败，请确认设备状态！</source>
        <translation>Communication failed, please check the device!</translation>
    </message>
    <message>
        <source>建立通信...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>建立通信成功</source>
        <translation>Connection established</translation>
    </message>
    <message>
        <source>访问权限确认</source>
        <translation>Checking access</translation>
    </message>
    <message>
        <source>获取访问权限失败!</source>
        <translation>Access was refused!</translation>
    </message>
    <message>
        <source>正在擦除FLASH，请稍等...</source>
        <translation>Erasing the flash, please wait...</translation>
    </message>
    <message>
        <source>正在下载数据...</source>
        <translation>Downloading data...</translation>
    </message>
    <message>
        <source>固件文件数据异常，下载已中止：</source>
        <translation>The firmware file holds faulty data; the download was stopped: </translation>
    </message>
    <message>
        <source>下载成功</source>
        <translation>Download successful</translation>
    </message>
    <message>
        <source>数据流程异常！</source>
        <translation>Data sequence error!</translation>
    </message>
    <message>
        <source>数据传输异常！</source>
        <translation>Data transfer error!</translation>
    </message>
    <message>
        <source>下位机提示异常: </source>
        <translation>The ECU reports an error: </translation>
    </message>
</context>
<context>
    <name>CCPTestW</name>
    <message>
        <source>调试</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>写数据</source>
        <translation>Write data</translation>
    </message>
    <message>
        <source>字节</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>读数据</source>
        <translation>Read data</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Read</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>脉宽</source>
        <translation>Pulse width</translation>
    </message>
    <message>
        <source>修正</source>
        <translation>Correction</translation>
    </message>
</context>
<context>
    <name>ClearProcesss</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>MainGUI</name>
    <message>
        <source>QUNEL AUTOGAS</source>
        <translation>QUNEL AUTOGAS</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>载入设定</source>
        <translation>Load set</translation>
    </message>
    <message>
        <source>保存设定</source>
        <translation>Save set</translation>
    </message>
    <message>
        <source>出厂设定</source>
        <translation>Factory set</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>转   速</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>n.a.</translation>
    </message>
    <message>
        <source>[RPM]</source>
        <translation>[RPM]</translation>
    </message>
    <message>
        <source>内部温度</source>
        <translation>ECU temp.</translation>
    </message>
    <message>
        <source>[℃]</source>
        <translation>[℃]</translation>
    </message>
    <message>
        <source>水   温</source>
        <translation>Coolant</translation>
    </message>
    <message>
        <source>燃气温度</source>
        <translation>Gas temp.</translation>
    </message>
    <message>
        <source>真空压力</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>[Bar]</source>
        <translation>[Bar]</translation>
    </message>
    <message>
        <source>燃气压力</source>
        <translation>Gas pressure</translation>
    </message>
    <message>
        <source>蓄  电  池</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>氧传感器</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <source>模拟电压</source>
        <translation>Emul. voltage</translation>
    </message>
    <message>
        <source>点火提前角</source>
        <translation>Ign. advance</translation>
    </message>
    <message>
        <source>[°CA]</source>
        <translation>[°CA]</translation>
    </message>
    <message>
        <source>燃气修正</source>
        <translation>Gas correction</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>短期修正</source>
        <translation>Short-term trim</translation>
    </message>
    <message>
        <source>长期修正</source>
        <translation>Long-term trim</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source> 0.00  </source>
        <translation> 0.00  </translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source> 0.00</source>
        <translation> 0.00</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>G4</source>
        <translation>G4</translation>
    </message>
    <message>
        <source>P5</source>
        <translation>P5</translation>
    </message>
    <message>
        <source>G5</source>
        <translation>G5</translation>
    </message>
    <message>
        <source>P6</source>
        <translation>P6</translation>
    </message>
    <message>
        <source>G6</source>
        <translation>G6</translation>
    </message>
    <message>
        <source>P7</source>
        <translation>P7</translation>
    </message>
    <message>
        <source>G7</source>
        <translation>G7</translation>
    </message>
    <message>
        <source>P8</source>
        <translation>P8</translation>
    </message>
    <message>
        <source>G8</source>
        <translation>G8</translation>
    </message>
    <message>
        <source>喷射时间 [ms]</source>
        <translation>Injection time [ms]</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>发动机参数</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>发动机缸数</source>
        <translation>Cylinders</translation>
    </message>
    <message>
        <source>1缸</source>
        <translation>1 cyl.</translation>
    </message>
    <message>
        <source>2缸</source>
        <translation>2 cyl.</translation>
    </message>
    <message>
        <source>3缸</source>
        <translation>3 cyl.</translation>
    </message>
    <message>
        <source>4缸</source>
        <translation>4 cyl.</translation>
    </message>
    <message>
        <source>5缸</source>
        <translation>5 cyl.</translation>
    </message>
    <message>
        <source>6缸</source>
        <translation>6 cyl.</translation>
    </message>
    <message>
        <source>8缸</source>
        <translation>8 cyl.</translation>
    </message>
    <message>
        <source>发动机类型</source>
        <translation>Engine type</translation>
    </message>
    <message>
        <source>燃料类型</source>
        <translation>Fuel type</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>CNG</translation>
    </message>
    <message>
        <source>液化气</source>
        <translation>LPG</translation>
    </message>
    <message>
        <source>转速信号源</source>
        <translation>RPM signal source</translation>
    </message>
    <message>
        <source>转速信号类型</source>
        <translation>RPM signal type</translation>
    </message>
    <message>
        <source>弱信号</source>
        <translation>Weak signal</translation>
    </message>
    <message>
        <source>强信号</source>
        <translation>Strong signal</translation>
    </message>
    <message>
        <source>喷油识别电压</source>
        <translation>Petrol inj. detect. voltage</translation>
    </message>
    <message>
        <source>喷油驱动电压</source>
        <translation>Petrol inj. drive voltage</translation>
    </message>
    <message>
        <source>燃油喷射方式</source>
        <translation>Petrol injection mode</translation>
    </message>
    <message>
        <source>顺序喷射</source>
        <translation>Sequential</translation>
    </message>
    <message>
        <source>顺序喷射MJ</source>
        <translation>Sequential MJ</translation>
    </message>
    <message>
        <source>分组喷射</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>其他设定</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>燃气喷射方式</source>
        <translation>Gas injection mode</translation>
    </message>
    <message>
        <source>提前0.5缸</source>
        <translation>0.5 cyl. ahead</translation>
    </message>
    <message>
        <source>提前1缸</source>
        <translation>1 cyl. ahead</translation>
    </message>
    <message>
        <source>提前1.5缸</source>
        <translation>1.5 cyl. ahead</translation>
    </message>
    <message>
        <source>提前2缸</source>
        <translation>2 cyl. ahead</translation>
    </message>
    <message>
        <source>喷射角度（°CA)</source>
        <translation>Injection angle (°CA)</translation>
    </message>
    <message>
        <source>喷油嘴仿真类型</source>
        <translation>Injector emulation type</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>仿真类型1</source>
        <translation>Emulation type 1</translation>
    </message>
    <message>
        <source>仿真类型2</source>
        <translation>Emulation type 2</translation>
    </message>
    <message>
        <source>仿真类型3</source>
        <translation>Emulation type 3</translation>
    </message>
    <message>
        <source>仿真类型4</source>
        <translation>Emulation type 4</translation>
    </message>
    <message>
        <source>喷射预充时间(us)</source>
        <translation>Injection pre-charge (us)</translation>
    </message>
    <message>
        <source>最小喷油脉宽(us)</source>
        <translation>Min. petrol pulse (us)</translation>
    </message>
    <message>
        <source>发动机缸序</source>
        <translation>Cylinder order</translation>
    </message>
    <message>
        <source>font: 12pt &quot;Times New Roman&quot;;</source>
        <translation>font: 12pt &quot;Times New Roman&quot;;</translation>
    </message>
    <message>
        <source>重新计算</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>自动启停</source>
        <translation>Auto start-stop</translation>
    </message>
    <message>
        <source>ECU状态</source>
        <translation>ECU status</translation>
    </message>
    <message>
        <source>修复</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>曲轴参数设定</source>
        <translation>Crankshaft settings</translation>
    </message>
    <message>
        <source>曲轴信号类型</source>
        <translation>Crank signal type</translation>
    </message>
    <message>
        <source>磁电双线</source>
        <translation>Inductive 2-wire</translation>
    </message>
    <message>
        <source>霍尔信号1</source>
        <translation>Hall signal 1</translation>
    </message>
    <message>
        <source>霍尔信号2</source>
        <translation>Hall signal 2</translation>
    </message>
    <message>
        <source>磁电单线</source>
        <translation>Inductive 1-wire</translation>
    </message>
    <message>
        <source>曲轴物理齿数</source>
        <translation>Physical teeth</translation>
    </message>
    <message>
        <source>曲轴总齿数</source>
        <translation>Total teeth</translation>
    </message>
    <message>
        <source>提前角介入设置</source>
        <translation>Advance intervention</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>转气介入</source>
        <translation>On changeover</translation>
    </message>
    <message>
        <source>启动介入</source>
        <translation>At start</translation>
    </message>
    <message>
        <source>点火提前类型</source>
        <translation>Ign. advance type</translation>
    </message>
    <message>
        <source>仿真宽度(us)</source>
        <translation>Emulation width (us)</translation>
    </message>
    <message>
        <source>仿真步长</source>
        <translation>Emulation step</translation>
    </message>
    <message>
        <source>仿真增加延迟</source>
        <translation>Emul. increase delay</translation>
    </message>
    <message>
        <source>仿真减少延迟</source>
        <translation>Emul. decrease delay</translation>
    </message>
    <message>
        <source>转为燃气设置</source>
        <translation>Changeover to gas</translation>
    </message>
    <message>
        <source>转换方式</source>
        <translation>Changeover mode</translation>
    </message>
    <message>
        <source>加速转换</source>
        <translation>On acceleration</translation>
    </message>
    <message>
        <source>减速转换</source>
        <translation>On deceleration</translation>
    </message>
    <message>
        <source>转速/rpm</source>
        <translation>RPM/rpm</translation>
    </message>
    <message>
        <source>水温/°C</source>
        <translation>Coolant/°C</translation>
    </message>
    <message>
        <source>逐缸切换</source>
        <translation>Cyl. by cyl.</translation>
    </message>
    <message>
        <source>油转气延迟/s</source>
        <translation>Petrol-gas delay/s</translation>
    </message>
    <message>
        <source>转为燃油设置</source>
        <translation>Changeover to petrol</translation>
    </message>
    <message>
        <source>最小转速/rpm</source>
        <translation>Min. RPM/rpm</translation>
    </message>
    <message>
        <source>最大转速/rpm</source>
        <translation>Max. RPM/rpm</translation>
    </message>
    <message>
        <source>最小水温/°C</source>
        <translation>Min. coolant/°C</translation>
    </message>
    <message>
        <source>最小压力/bar</source>
        <translation>Min. pressure/bar</translation>
    </message>
    <message>
        <source>低压延迟/s</source>
        <translation>Low-pressure delay/s</translation>
    </message>
    <message>
        <source>转速保护设置</source>
        <translation>Speed protection</translation>
    </message>
    <message>
        <source>保护车速/kmh</source>
        <translation>Protection speed/kmh</translation>
    </message>
    <message>
        <source>解除转速/rpm</source>
        <translation>Release RPM/rpm</translation>
    </message>
    <message>
        <source>转油真空/bar</source>
        <translation>To petrol MAP/bar</translation>
    </message>
    <message>
        <source>转气真空/bar</source>
        <translation>To gas MAP/bar</translation>
    </message>
    <message>
        <source>转气延迟/s</source>
        <translation>Back to gas delay/s</translation>
    </message>
    <message>
        <source>传感器执行器设置 </source>
        <translation>Sensors and actuators </translation>
    </message>
    <message>
        <source>传感器仿真类型</source>
        <translation>Sensor emulation type</translation>
    </message>
    <message>
        <source>不连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>0-1V氧传感器</source>
        <translation>0-1V lambda</translation>
    </message>
    <message>
        <source>0-5V氧传感器</source>
        <translation>0-5V lambda</translation>
    </message>
    <message>
        <source>5-0V氧传感器</source>
        <translation>5-0V lambda</translation>
    </message>
    <message>
        <source>燃气压力类型</source>
        <translation>Gas pressure type</translation>
    </message>
    <message>
        <source>绝对压力</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>相对压力</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>燃气压力传感器类型</source>
        <translation>Gas pressure sensor</translation>
    </message>
    <message>
        <source>4  bar</source>
        <translation>4 bar</translation>
    </message>
    <message>
        <source>4.5bar</source>
        <translation>4.5 bar</translation>
    </message>
    <message>
        <source>6  bar</source>
        <translation>6 bar</translation>
    </message>
    <message>
        <source>歧管压力传感器类型</source>
        <translation>MAP sensor type</translation>
    </message>
    <message>
        <source>1.0 bar</source>
        <translation>1.0 bar</translation>
    </message>
    <message>
        <source>1.5 bar</source>
        <translation>1.5 bar</translation>
    </message>
    <message>
        <source>2.0 bar</source>
        <translation>2.0 bar</translation>
    </message>
    <message>
        <source>2.5 bar</source>
        <translation>2.5 bar</translation>
    </message>
    <message>
        <source>3.0 bar</source>
        <translation>3.0 bar</translation>
    </message>
    <message>
        <source>4.0 bar</source>
        <translation>4.0 bar</translation>
    </message>
    <message>
        <source>仿真信号</source>
        <translation>Emulated signal</translation>
    </message>
    <message>
        <source>y=Ax+B</source>
        <translation>y=Ax+B</translation>
    </message>
    <message>
        <source>水温传感器</source>
        <translation>Coolant sensor</translation>
    </message>
    <message>
        <source>2K</source>
        <translation>2K</translation>
    </message>
    <message>
        <source>4.7K</source>
        <translation>4.7K</translation>
    </message>
    <message>
        <source>10K</source>
        <translation>10K</translation>
    </message>
    <message>
        <source>气温传感器</source>
        <translation>Gas temp. sensor</translation>
    </message>
    <message>
        <source>燃气报警探头连接</source>
        <translation>Gas alarm probe</translation>
    </message>
    <message>
        <source>前置探头</source>
        <translation>Front probe</translation>
    </message>
    <message>
        <source>后直探头</source>
        <translation>Rear probe</translation>
    </message>
    <message>
        <source>前置+后置</source>
        <translation>Front + rear</translation>
    </message>
    <message>
        <source>开关类型</source>
        <translation>Switch type</translation>
    </message>
    <message>
        <source>类型1</source>
        <translation>Type 1</translation>
    </message>
    <message>
        <source>类型2</source>
        <translation>Type 2</translation>
    </message>
    <message>
        <source>电磁阀提前打开</source>
        <translation>Early valve opening</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>喷嘴类型</source>
        <translation>Injector type</translation>
    </message>
    <message>
        <source>1 Ohm</source>
        <translation>1 Ohm</translation>
    </message>
    <message>
        <source>2 Ohm</source>
        <translation>2 Ohm</translation>
    </message>
    <message>
        <source>3 Ohm</source>
        <translation>3 Ohm</translation>
    </message>
    <message>
        <source>I-PLUS</source>
        <translation>I-PLUS</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>Matrix HD</source>
        <translation>Matrix HD</translation>
    </message>
    <message>
        <source>Matrix XS15</source>
        <translation>Matrix XS15</translation>
    </message>
    <message>
        <source>Matrix XS20</source>
        <translation>Matrix XS20</translation>
    </message>
    <message>
        <source>Matrix HD 544 2ohm</source>
        <translation>Matrix HD 544 2ohm</translation>
    </message>
    <message>
        <source>Matrix HS</source>
        <translation>Matrix HS</translation>
    </message>
    <message>
        <source>Valtek</source>
        <translation>Valtek</translation>
    </message>
    <message>
        <source>Valtek 30 3ohm</source>
        <translation>Valtek 30 3ohm</translation>
    </message>
    <message>
        <source>Valtek 30 2ohm</source>
        <translation>Valtek 30 2ohm</translation>
    </message>
    <message>
        <source>Valtek 34</source>
        <translation>Valtek 34</translation>
    </message>
    <message>
        <source>IG1 3ohm</source>
        <translation>IG1 3ohm</translation>
    </message>
    <message>
        <source>IG1 2ohm</source>
        <translation>IG1 2ohm</translation>
    </message>
    <message>
        <source>IG3 2ohm</source>
        <translation>IG3 2ohm</translation>
    </message>
    <message>
        <source>IG3 2.8ohm</source>
        <translation>IG3 2.8ohm</translation>
    </message>
    <message>
        <source>IG5 3ohm</source>
        <translation>IG5 3ohm</translation>
    </message>
    <message>
        <source>IG5 2ohm</source>
        <translation>IG5 2ohm</translation>
    </message>
    <message>
        <source>Keihin</source>
        <translation>Keihin</translation>
    </message>
    <message>
        <source>HANA 1.9ohm</source>
        <translation>HANA 1.9ohm</translation>
    </message>
    <message>
        <source>HANA 1.3ohm</source>
        <translation>HANA 1.3ohm</translation>
    </message>
    <message>
        <source>OMVL Fast</source>
        <translation>OMVL Fast</translation>
    </message>
    <message>
        <source>Dymco 1.7</source>
        <translation>Dymco 1.7</translation>
    </message>
    <message>
        <source>喷嘴驱动类型</source>
        <translation>Injector drive type</translation>
    </message>
    <message>
        <source>极速</source>
        <translation>Ultra-fast</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>喷阀加热</source>
        <translation>Injector heating</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>气温小于-20°C</source>
        <translation>Gas temp. &lt; -20°C</translation>
    </message>
    <message>
        <source>气温小于-10°C</source>
        <translation>Gas temp. &lt; -10°C</translation>
    </message>
    <message>
        <source>气温小于0°C</source>
        <translation>Gas temp. &lt; 0°C</translation>
    </message>
    <message>
        <source>气温小于10°C</source>
        <translation>Gas temp. &lt; 10°C</translation>
    </message>
    <message>
        <source>气温小于20°C</source>
        <translation>Gas temp. &lt; 20°C</translation>
    </message>
    <message>
        <source>最小喷气脉宽(ms)</source>
        <translation>Min. gas pulse (ms)</translation>
    </message>
    <message>
        <source>最大喷气脉宽(ms)</source>
        <translation>Max. gas pulse (ms)</translation>
    </message>
    <message>
        <source>气量显示传感器</source>
        <translation>Gas level sensor</translation>
    </message>
    <message>
        <source>默认(5V)</source>
        <translation>Default (5V)</translation>
    </message>
    <message>
        <source>90欧姆</source>
        <translation>90 ohm</translation>
    </message>
    <message>
        <source>非标准</source>
        <translation>Non-standard</translation>
    </message>
    <message>
        <source>非标准反向</source>
        <translation>Non-standard reversed</translation>
    </message>
    <message>
        <source>LEV1</source>
        <translation>LEV1</translation>
    </message>
    <message>
        <source>LEV2</source>
        <translation>LEV2</translation>
    </message>
    <message>
        <source>LEV3</source>
        <translation>LEV3</translation>
    </message>
    <message>
        <source>LEV4</source>
        <translation>LEV4</translation>
    </message>
    <message>
        <source>当前气量：</source>
        <translation>Gas level:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>I5</source>
        <translation>I5</translation>
    </message>
    <message>
        <source>I6</source>
        <translation>I6</translation>
    </message>
    <message>
        <source>I1</source>
        <translation>I1</translation>
    </message>
    <message>
        <source>I3</source>
        <translation>I3</translation>
    </message>
    <message>
        <source>修正(%)</source>
        <translation>Correction (%)</translation>
    </message>
    <message>
        <source>I7</source>
        <translation>I7</translation>
    </message>
    <message>
        <source>I4</source>
        <translation>I4</translation>
    </message>
    <message>
        <source>Bank选择</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>I8</source>
        <translation>I8</translation>
    </message>
    <message>
        <source>I2</source>
        <translation>I2</translation>
    </message>
    <message>
        <source>喷阀设定</source>
        <translation>Injector settings</translation>
    </message>
    <message>
        <source> 最小油轨压力(V)</source>
        <translation> Min. rail pressure (V)</translation>
    </message>
    <message>
        <source>最大油轨压力(V)</source>
        <translation>Max. rail pressure (V)</translation>
    </message>
    <message>
        <source>断开氧传感器</source>
        <translation>Disconnect lambda</translation>
    </message>
    <message>
        <source>氧仿真使能</source>
        <translation>Lambda emulation</translation>
    </message>
    <message>
        <source>低频</source>
        <translation>Low frequency</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>高频</source>
        <translation>High frequency</translation>
    </message>
    <message>
        <source>系数A</source>
        <translation>Coefficient A</translation>
    </message>
    <message>
        <source>系数B</source>
        <translation>Coefficient B</translation>
    </message>
    <message>
        <source>最大喷射脉宽(ms)</source>
        <translation>Max. injection pulse (ms)</translation>
    </message>
    <message>
        <source> 最小喷射脉宽(ms)</source>
        <translation> Min. injection pulse (ms)</translation>
    </message>
    <message>
        <source>额外喷射设定</source>
        <translation>Extra injection</translation>
    </message>
    <message>
        <source>额外喷射过滤</source>
        <translation>Extra injection filter</translation>
    </message>
    <message>
        <source>额外喷射修正</source>
        <translation>Extra injection correction</translation>
    </message>
    <message>
        <source>额外喷射识别时间/ms</source>
        <translation>Extra inj. detection/ms</translation>
    </message>
    <message>
        <source>识别时间/ms</source>
        <translation>Detection time/ms</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>加速加浓</source>
        <translation>Accel. enrichment</translation>
    </message>
    <message>
        <source>热态气启动</source>
        <translation>Hot start on gas</translation>
    </message>
    <message>
        <source>加气自识别</source>
        <translation>Refuelling detection</translation>
    </message>
    <message>
        <source>强制气启动</source>
        <translation>Forced start on gas</translation>
    </message>
    <message>
        <source>补油功能</source>
        <translation>Petrol top-up</translation>
    </message>
    <message>
        <source>服务设定</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>燃气运行时间（h:m:s）</source>
        <translation>Gas run time (h:m:s)</translation>
    </message>
    <message>
        <source>燃油运行时间（h:m:s）</source>
        <translation>Petrol run time (h:m:s)</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>服务设置</source>
        <translation>Service settings</translation>
    </message>
    <message>
        <source>不设定</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>2000</source>
        <translation>2000</translation>
    </message>
    <message>
        <source>5000</source>
        <translation>5000</translation>
    </message>
    <message>
        <source>10000</source>
        <translation>10000</translation>
    </message>
    <message>
        <source>20000</source>
        <translation>20000</translation>
    </message>
    <message>
        <source>50000</source>
        <translation>50000</translation>
    </message>
    <message>
        <source>100000</source>
        <translation>100000</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>序列号写入</source>
        <translation>Write serial number</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>短期修正 B1</source>
        <translation>STFT B1</translation>
    </message>
    <message>
        <source>长期修正 B1</source>
        <translation>LTFT B1</translation>
    </message>
    <message>
        <source>短期修正 B2</source>
        <translation>STFT B2</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>长期修正 B2</source>
        <translation>LTFT B2</translation>
    </message>
    <message>
        <source>OBD.MAP(bar)</source>
        <translation>OBD.MAP(bar)</translation>
    </message>
    <message>
        <source>OBD故障诊断</source>
        <translation>OBD fault diagnosis</translation>
    </message>
    <message>
        <source>CAN BUS1</source>
        <translation>CAN BUS1</translation>
    </message>
    <message>
        <source>CAN BUS2</source>
        <translation>CAN BUS2</translation>
    </message>
    <message>
        <source>K-Line</source>
        <translation>K-Line</translation>
    </message>
    <message>
        <source>自动清除故障</source>
        <translation>Auto-clear faults</translation>
    </message>
    <message>
        <source>故障自动清除</source>
        <translation>Fault auto-clear</translation>
    </message>
    <message>
        <source>强制清除</source>
        <translation>Forced clear</translation>
    </message>
    <message>
        <source>强制实时清除</source>
        <translation>Forced live clear</translation>
    </message>
    <message>
        <source>清除指令类型</source>
        <translation>Clear command type</translation>
    </message>
    <message>
        <source>类型3</source>
        <translation>Type 3</translation>
    </message>
    <message>
        <source>读取燃油故障</source>
        <translation>Read petrol faults</translation>
    </message>
    <message>
        <source>数据流类型</source>
        <translation>Data stream type</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>氧传感器电压</source>
        <translation>Lambda voltage</translation>
    </message>
    <message>
        <source>氧传感器电流</source>
        <translation>Lambda current</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>OBD自适应</source>
        <translation>OBD adaptation</translation>
    </message>
    <message>
        <source>介入设置</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>上电介入</source>
        <translation>At power-on</translation>
    </message>
    <message>
        <source>OBD间隔时间（ms）</source>
        <translation>OBD interval (ms)</translation>
    </message>
    <message>
        <source>修正下限（%）</source>
        <translation>Correction min. (%)</translation>
    </message>
    <message>
        <source>修正上限（%）</source>
        <translation>Correction max. (%)</translation>
    </message>
    <message>
        <source>OBD燃油系统诊断</source>
        <translation>OBD fuel system diagnosis</translation>
    </message>
    <message>
        <source>清除故障码1：P</source>
        <translation>Clear fault code 1: P</translation>
    </message>
    <message>
        <source>OBD额外设定</source>
        <translation>OBD extra settings</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>清除故障码2：P</source>
        <translation>Clear fault code 2: P</translation>
    </message>
    <message>
        <source>故障码信息</source>
        <translation>Fault codes</translation>
    </message>
    <message>
        <source>标定进度</source>
        <translation>Calibration progress</translation>
    </message>
    <message>
        <source>全部喷嘴一起工作</source>
        <translation>All injectors together</translation>
    </message>
    <message>
        <source>加速标定</source>
        <translation>High-RPM calibration</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>太小</source>
        <translation>Too small</translation>
    </message>
    <message>
        <source>合适</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>太大</source>
        <translation>Too large</translation>
    </message>
    <message>
        <source>自动标定</source>
        <translation>Auto calibration</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>全段比例</source>
        <translation>Overall ratio</translation>
    </message>
    <message>
        <source>全段偏移(ms）</source>
        <translation>Overall offset (ms)</translation>
    </message>
    <message>
        <source>工作压力</source>
        <translation>Working pressure</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>MAP表头修改</source>
        <translation>Edit MAP axis</translation>
    </message>
    <message>
        <source>燃气系统诊断</source>
        <translation>Gas system diagnosis</translation>
    </message>
    <message>
        <source>启用燃气故障转油</source>
        <translation>To petrol on gas fault</translation>
    </message>
    <message>
        <source>故障锁定</source>
        <translation>Fault lock</translation>
    </message>
    <message>
        <source>新建列</source>
        <translation>New column</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>加载</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>载入设定中</source>
        <translation>Loading the set</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>输入格式错误</source>
        <translation>Wrong input format</translation>
    </message>
    <message>
        <source>车辆参数设置</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>转换设置</source>
        <translation>Changeover</translation>
    </message>
    <message>
        <source>传感器和执行器设置</source>
        <translation>Sensors and actuators</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>OBD设置</source>
        <translation>OBD</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>示波器</source>
        <translation>Scope</translation>
    </message>
    <message>
        <source>脉宽比例</source>
        <translation>Pulse ratio</translation>
    </message>
    <message>
        <source>脉宽修正</source>
        <translation>Pulse correction</translation>
    </message>
    <message>
        <source>压力修正</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>气温修正</source>
        <translation>Gas temp.</translation>
    </message>
    <message>
        <source>水温修正</source>
        <translation>Coolant temp.</translation>
    </message>
    <message>
        <source>油气比例</source>
        <translation>Petrol/gas ratio</translation>
    </message>
    <message>
        <source>缸外修正</source>
        <translation>Port correction</translation>
    </message>
    <message>
        <source>轨压修正</source>
        <translation>Rail pressure corr.</translation>
    </message>
    <message>
        <source>点火提前角(°CA)</source>
        <translation>Ign. advance (°CA)</translation>
    </message>
    <message>
        <source>剩余脉宽(ms)</source>
        <translation>Residual pulse (ms)</translation>
    </message>
    <message>
        <source>轨压仿真</source>
        <translation>Rail emulation</translation>
    </message>
    <message>
        <source>剩余油量修正1(ms)</source>
        <translation>Residual petrol 1 (ms)</translation>
    </message>
    <message>
        <source>剩余油量修正2(ms)</source>
        <translation>Residual petrol 2 (ms)</translation>
    </message>
    <message>
        <source>负荷修正B1</source>
        <translation>Load correction B1</translation>
    </message>
    <message>
        <source>负荷修正B2</source>
        <translation>Load correction B2</translation>
    </message>
    <message>
        <source>缸内修正</source>
        <translation>In-cylinder correction</translation>
    </message>
    <message>
        <source>加浓系数：</source>
        <translation>Enrichment factor:</translation>
    </message>
    <message>
        <source>减稀系数：</source>
        <translation>Leaning factor:</translation>
    </message>
    <message>
        <source>最小油轨压力(V)</source>
        <translation>Min. rail pressure (V)</translation>
    </message>
    <message>
        <source>轨压模拟</source>
        <translation>Rail emulation</translation>
    </message>
    <message>
        <source>轨压信号</source>
        <translation>Rail pressure</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>English</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>有线</source>
        <translation>Wired</translation>
    </message>
    <message>
        <source>无线</source>
        <translation>Wireless</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>调试</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>写入数据</source>
        <translation>Write to flash</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>连接控制</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>端口选择</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>无法保存语言设置，语言没有更改。</source>
        <translation>The language setting cannot be saved; the language was not changed.</translation>
    </message>
    <message>
        <source>单点火线圈</source>
        <translation>Single ignition coil</translation>
    </message>
    <message>
        <source>双点火线圈</source>
        <translation>Double ignition coil</translation>
    </message>
    <message>
        <source>转速传感器3</source>
        <translation>RPM sensor 3</translation>
    </message>
    <message>
        <source>转速传感器4</source>
        <translation>RPM sensor 4</translation>
    </message>
    <message>
        <source>喷油信号</source>
        <translation>Petrol injector signal</translation>
    </message>
    <message>
        <source>转速传感器5</source>
        <translation>RPM sensor 5</translation>
    </message>
    <message>
        <source>转速传感器6</source>
        <translation>RPM sensor 6</translation>
    </message>
    <message>
        <source>转速传感器8</source>
        <translation>RPM sensor 8</translation>
    </message>
    <message>
        <source>曲轴</source>
        <translation>Crankshaft</translation>
    </message>
    <message>
        <source>轨压传感器</source>
        <translation>Rail pressure sensor</translation>
    </message>
    <message>
        <source>轨压传感器+仿真</source>
        <translation>Rail sensor + emulation</translation>
    </message>
    <message>
        <source>标准直喷</source>
        <translation>Direct injection</translation>
    </message>
    <message>
        <source>增压直喷</source>
        <translation>Turbo direct injection</translation>
    </message>
    <message>
        <source>增压</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>OBD</source>
        <translation>OBD</translation>
    </message>
    <message>
        <source>标准混喷</source>
        <translation>Mixed injection</translation>
    </message>
    <message>
        <source>增压混喷</source>
        <translation>Turbo mixed injection</translation>
    </message>
    <message>
        <source>脉宽[ms]</source>
        <translation>Pulse width [ms]</translation>
    </message>
    <message>
        <source>比例[%]</source>
        <translation>Ratio [%]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
比例[%]:%2</source>
        <translation>Pulse width [ms]: %1
Ratio [%]: %2</translation>
    </message>
    <message>
        <source>修正[ms]</source>
        <translation>Correction [ms]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
修正[ms]:%2</source>
        <translation>Pulse width [ms]: %1
Correction [ms]: %2</translation>
    </message>
    <message>
        <source>燃气压力[bar]</source>
        <translation>Gas pressure [bar]</translation>
    </message>
    <message>
        <source>修正[%]</source>
        <translation>Correction [%]</translation>
    </message>
    <message>
        <source>燃气压力[bar]:%1
修正[%]:%2</source>
        <translation>Gas pressure [bar]: %1
Correction [%]: %2</translation>
    </message>
    <message>
        <source>气温[℃]</source>
        <translation>Gas temp. [℃]</translation>
    </message>
    <message>
        <source>气温[℃]:%1
修正[%]:%2</source>
        <translation>Gas temp. [℃]: %1
Correction [%]: %2</translation>
    </message>
    <message>
        <source>水温[℃]</source>
        <translation>Coolant temp. [℃]</translation>
    </message>
    <message>
        <source>水温[℃]:%1
修正[%]:%2</source>
        <translation>Coolant temp. [℃]: %1
Correction [%]: %2</translation>
    </message>
    <message>
        <source>喷油脉宽</source>
        <translation>Petrol pulse</translation>
    </message>
    <message>
        <source>喷气脉宽</source>
        <translation>Gas pulse</translation>
    </message>
    <message>
        <source>板温</source>
        <translation>ECU temp.</translation>
    </message>
    <message>
        <source>水温</source>
        <translation>Coolant</translation>
    </message>
    <message>
        <source>气温</source>
        <translation>Gas temp.</translation>
    </message>
    <message>
        <source>真空</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Gas pressure</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>运行时间</source>
        <translation>Run time</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Fault code</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>（历史故障）</source>
        <translation> (stored)</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在处于怠速！</source>
        <translation>Please make sure the engine is idling!</translation>
    </message>
    <message>
        <source>请确定发动机负荷（歧管压力）是否合理！</source>
        <translation>Please check that the engine load (MAP) is plausible!</translation>
    </message>
    <message>
        <source>燃气压力低于最小压力！</source>
        <translation>The gas pressure is below the minimum pressure!</translation>
    </message>
    <message>
        <source>燃气系统故障！</source>
        <translation>Gas system fault!</translation>
    </message>
    <message>
        <source>水温低于60度!</source>
        <translation>Coolant temperature below 60 °C!</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在2500~3000RPM范围内！</source>
        <translation>Please make sure the engine speed is within 2500~3000 RPM!</translation>
    </message>
    <message>
        <source>请确定发动机转速稳定在2500~3000RPM，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>Please make sure the engine speed is steady at 2500~3000 RPM, the coolant has reached 60 °C and the air conditioning, wipers and headlights are off!</translation>
    </message>
    <message>
        <source>请确定发动机工作于怠速状态，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>Please make sure the engine is idling, the coolant has reached 60 °C and the air conditioning, wipers and headlights are off!</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>怠速自动标定完成，请根据发动机运行工况进行下一步的曲线标定和MAP标定！</source>
        <translation>Idle auto calibration is complete. Next, calibrate the curves and the maps for the engine&apos;s running conditions!</translation>
    </message>
    <message>
        <source>处理进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>sco files (*.sco)</source>
        <translation>Scope recordings (*.sco)</translation>
    </message>
    <message>
        <source>set files (*.set)</source>
        <translation>Set files (*.set)</translation>
    </message>
    <message>
        <source>确定恢复出厂设定吗？</source>
        <translation>Restore the factory set?</translation>
    </message>
    <message>
        <source>载入出厂设定中</source>
        <translation>Loading the factory set</translation>
    </message>
    <message>
        <source>更改喷射方式需要先将系统转为燃油，是否确认更改？</source>
        <translation>Changing the injection mode needs the system switched to petrol first. Change it?</translation>
    </message>
    <message>
        <source>更改燃料类型将重新加载默认设置，是否确认更改？</source>
        <translation>Changing the fuel type reloads the default settings. Change it?</translation>
    </message>
    <message>
        <source>使用该功能请勿断开发动机燃油泵！</source>
        <translation>Do not disconnect the petrol pump while using this function!</translation>
    </message>
    <message>
        <source>额外清除故障码设定</source>
        <translation>Extra codes to clear</translation>
    </message>
    <message>
        <source>清除速度</source>
        <translation>Clearing speed</translation>
    </message>
    <message>
        <source>无法打开帮助文件夹：
%1</source>
        <translation>The help folder could not be opened:
%1</translation>
    </message>
    <message>
        <source>连接中断，参数设定没有完全载入。请在连接恢复后重新载入参数设定。</source>
        <translation>The connection was lost: the set was not loaded completely. Load the set again once the connection is back.</translation>
    </message>
    <message>
        <source>示波器记录没有保存：%1
%2</source>
        <translation>The scope recording was not saved: %1
%2</translation>
    </message>
    <message>
        <source>示波器记录没有加载：%1
%2</source>
        <translation>The scope recording was not loaded: %1
%2</translation>
    </message>
    <message>
        <source>参数设定没有保存：%1
%2</source>
        <translation>The set was not saved: %1
%2</translation>
    </message>
    <message>
        <source>参数设定没有载入：%1
%2</source>
        <translation>The set was not loaded: %1
%2</translation>
    </message>
    <message>
        <source>参数设定已载入，但有 %1 行格式不对，没有载入：%2</source>
        <translation>The set was loaded except for %1 line(s) in the wrong form: %2</translation>
    </message>
</context>
<context>
    <name>MapChangeValue</name>
    <message>
        <source>Map值修改</source>
        <translation>Edit map values</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>Absolute value</translation>
    </message>
    <message>
        <source>线性比例</source>
        <translation>Linear ratio</translation>
    </message>
    <message>
        <source>百分比</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MapHeadChange</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>T.inj</source>
        <translation>T.inj</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ParamSetCodec</name>
    <message>
        <source>Base64 文本在填充符“=”之后还有字符。</source>
        <translation>The Base64 text goes on after its padding &quot;=&quot;.</translation>
    </message>
    <message>
        <source>Base64 文本有 %1 个填充符“=”，最多只能有 2 个。</source>
        <translation>The Base64 text has %1 padding characters &quot;=&quot;; at most 2 are allowed.</translation>
    </message>
    <message>
        <source>Base64 文本的长度 %1 不是 4 的倍数（文件可能不完整）。</source>
        <translation>The length %1 of the Base64 text is not a multiple of 4 (the file may be cut short).</translation>
    </message>
    <message>
        <source>最后一行没有行尾（文件可能不完整）。</source>
        <translation>The last line has no line end (the file may be cut short).</translation>
    </message>
</context>
<context>
    <name>ParamSetFiles</name>
    <message>
        <source>文件中没有参数设定。</source>
        <translation>The file holds no set.</translation>
    </message>
    <message>
        <source>文件中没有 %1 的值。</source>
        <translation>The file holds no value for %1.</translation>
    </message>
    <message>
        <source>文件中没有可以载入的参数，有 %1 行格式不对。</source>
        <translation>The file holds no setting that can be loaded; %1 line(s) are in the wrong form.</translation>
    </message>
    <message>
        <source>文件中没有可以载入的参数。</source>
        <translation>The file holds no setting that can be loaded.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>数据加载中</source>
        <translation>Loading data</translation>
    </message>
    <message>
        <source>载入出厂设定中</source>
        <translation>Loading the factory set</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
</context>
<context>
    <name>S19Parser</name>
    <message>
        <source>%1 既不是 .s19 文件，也不是 .fw 文件。</source>
        <translation>%1 is neither an .s19 nor an .fw file.</translation>
    </message>
    <message>
        <source>无法写入工作文件 %1：%2</source>
        <translation>Cannot write the work file %1: %2</translation>
    </message>
    <message>
        <source>无法打开固件文件 %1：%2</source>
        <translation>Cannot open the firmware file %1: %2</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1</source>
        <translation>the folder %1 cannot be created</translation>
    </message>
    <message>
        <source>%1 中没有要写入闪存的数据。</source>
        <translation>%1 holds nothing to flash.</translation>
    </message>
    <message>
        <source>%2 中地址 0x%1 处的数据是第二次给出；闪存的同一字节不能写入两次。</source>
        <translation>Data at 0x%1 in %2 are given a second time; flash cannot take a byte twice.</translation>
    </message>
    <message>
        <source>%2 中地址 0x%1 处的数据超出应用程序闪存（0x%3 至 0x%4）。</source>
        <translation>Data at 0x%1 in %2 lie outside the application flash (0x%3 to 0x%4).</translation>
    </message>
    <message>
        <source>%2 的第 %1 行不是 S 记录（“%3”）。</source>
        <translation>Line %1 of %2 is not an S-record (&quot;%3&quot;).</translation>
    </message>
    <message>
        <source>%3 第 %2 行的 %1 记录</source>
        <translation>Record %1 (line %2) of %3</translation>
    </message>
    <message>
        <source>%1含有非十六进制字符。</source>
        <translation>%1 holds characters that are not hexadecimal.</translation>
    </message>
    <message>
        <source>%1的字节数与其长度字段不符。</source>
        <translation>%1 does not hold as many bytes as its count says.</translation>
    </message>
    <message>
        <source>%1的长度字段小于其地址和校验和所需的字节数。</source>
        <translation>%1 has a count too small for its address and checksum.</translation>
    </message>
    <message>
        <source>%1的校验和错误。</source>
        <translation>%1 has a wrong checksum.</translation>
    </message>
    <message>
        <source>%1位于结束记录之后。</source>
        <translation>%1 follows the termination record.</translation>
    </message>
    <message>
        <source>%1计数 %2 条数据记录，但它前面有 %3 条。</source>
        <translation>%1 counts %2 data records, but %3 come before it.</translation>
    </message>
    <message>
        <source>无法读取固件文件 %1：%2</source>
        <translation>Cannot read the firmware file %1: %2</translation>
    </message>
    <message>
        <source>%1 既没有结束记录（S7、S8 或 S9），也不以计数记录（S5 或 S6）结尾，文件可能不完整。</source>
        <translation>%1 has no termination record (S7, S8 or S9) and does not end with a count record (S5 or S6); it may be cut short.</translation>
    </message>
    <message>
        <source>无法创建临时文件：%1</source>
        <translation>Cannot create a temporary file: %1</translation>
    </message>
    <message>
        <source>%2 的第 %1 行在空行之后；空行只能在文件的末尾。</source>
        <translation>Line %1 of %2 follows an empty line; empty lines may stand only at the end of the file.</translation>
    </message>
    <message>
        <source>%2 的第 %1 行不是 Base64 文本。</source>
        <translation>Line %1 of %2 is not Base64.</translation>
    </message>
    <message>
        <source>无法读回临时文件：%1</source>
        <translation>Cannot read back the temporary file: %1</translation>
    </message>
    <message>
        <source>%2 中的块头“%1”格式错误。</source>
        <translation>Malformed block header &quot;%1&quot; in %2.</translation>
    </message>
    <message>
        <source>%2 中块“%1”的数据行没有以十六进制给出它的 %3 个字节。</source>
        <translation>The data line of block &quot;%1&quot; in %2 does not hold its %3 bytes in hexadecimal.</translation>
    </message>
    <message>
        <source>分块大小 %1 不是正数。</source>
        <translation>The chunk size %1 is not positive.</translation>
    </message>
    <message>
        <source>无法读取工作文件 %1：%2</source>
        <translation>Cannot read the work file %1: %2</translation>
    </message>
    <message>
        <source>%2 中的块“%1”超过 %3 个字节。</source>
        <translation>Block &quot;%1&quot; in %2 is longer than %3 bytes.</translation>
    </message>
</context>
<context>
    <name>ScopeRecordFile</name>
    <message>
        <source>文件中没有“变量名:采样值”形式的记录行。</source>
        <translation>The file holds no recording line of the form name:samples.</translation>
    </message>
</context>
<context>
    <name>TabBarForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>固件升级</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>程序文件</source>
        <translation>Firmware file</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>状态信息：</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>n.a.</translation>
    </message>
    <message>
        <source>Firmware files (*.fw *.s19)</source>
        <translation>Firmware files (*.fw *.s19)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请选择程序文件!</source>
        <translation>Please choose a firmware file!</translation>
    </message>
    <message>
        <source>下载成功</source>
        <translation>Download successful</translation>
    </message>
    <message>
        <source>正在下载程序，关闭将终止下载！</source>
        <translation>The firmware is being downloaded; closing will stop the download!</translation>
    </message>
</context>
<context>
    <name>fuelprocess</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>processDisplay</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
